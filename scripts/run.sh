#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless on the bundled sample data.
# Extra arguments go to the game (see `verdigrove --help`); without any, it plays the sample movie for
# 100 frames and prints each frame and label.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD=${BUILD_DIR:-build/run}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDIGROVE_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target verdigrove -j "$(nproc)"
if [[ -x "$BUILD/verdigrove" ]]; then
  if (($# == 0)); then
    set -- --movie data/sample/walk.movie.json --frames 100 --console
  fi
  exec "$BUILD/verdigrove" "$@"
fi
echo "run: the game executable is not built yet" >&2
exit 1
