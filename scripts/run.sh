#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless on the bundled sample data.
# Extra arguments go to the game (see `verdigrove --help`); without any, it plays a new game from the
# menu through level 1 on data/scripts/level1.script, headless, printing the debug console and the
# scenes entered, writing a picture of each scene into build/run/level1-snapshots, and stops when the
# game asks for level 2.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
. scripts/compiler-cache.sh
BUILD=${BUILD_DIR:-build/run}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDIGROVE_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target verdigrove -j "$(nproc)"
if [[ -x "$BUILD/verdigrove" ]]; then
  if (($# == 0)); then
    # A save directory of its own, emptied first, so the play button starts a new game.
    rm -rf "$BUILD/level1-saves" "$BUILD/level1-snapshots"
    set -- --script data/scripts/level1.script --until-level 2 --frames 30000 --console \
      --scene-snapshots --snapshot-dir "$BUILD/level1-snapshots" --save-dir "$BUILD/level1-saves"
  fi
  exec "$BUILD/verdigrove" "$@"
fi
echo "run: the game executable is not built yet" >&2
exit 1
