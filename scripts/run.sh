#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless on the bundled sample data.
# Extra arguments go to the game (see `verdigrove --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD=${BUILD_DIR:-build/run}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDIGROVE_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
if [[ -x "$BUILD/verdigrove" ]]; then
  exec "$BUILD/verdigrove" "$@"
fi
echo "run: the game executable is not built yet" >&2
exit 1
