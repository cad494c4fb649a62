#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless on the bundled sample data.
# Extra arguments go to the game (see `verdigrove --help`); without any, it starts the game for 300
# frames (the intro clip, the saves, the menu) and prints the debug console.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD=${BUILD_DIR:-build/run}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDIGROVE_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target verdigrove -j "$(nproc)"
if [[ -x "$BUILD/verdigrove" ]]; then
  if (($# == 0)); then
    set -- --frames 300 --console
  fi
  exec "$BUILD/verdigrove" "$@"
fi
echo "run: the game executable is not built yet" >&2
exit 1
