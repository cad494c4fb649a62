#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless on the bundled sample data.
# Extra arguments go to the game (see `verdigrove --help`); without any, it plays a new game from the
# menu through levels 1 to 6 on data/scripts/game.script, headless, printing the debug console and
# the scenes entered, writing a picture of each scene into build/run/game-snapshots, to the end of the
# game: the epilogue, its presents' films and the menu's return. The build is CI's Release step's: unity
# batches with precompiled headers, a third of the CPU of compiling file by file. Warnings do not stop
# it (VERDIGROVE_WERROR=OFF): a compiler newer than ours may warn of something new, and the player
# should still get the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
. scripts/compiler-cache.sh
BUILD=${BUILD_DIR:-build/run}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDIGROVE_TESTS=OFF -DVERDIGROVE_WERROR=OFF \
  -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$BUILD" --target verdigrove -j "$(nproc)"
if [[ -x "$BUILD/verdigrove" ]]; then
  if (($# == 0)); then
    # A save directory of its own, emptied first, so the play button starts a new game.
    rm -rf "$BUILD/game-saves" "$BUILD/game-snapshots"
    set -- --script data/scripts/game.script --until-menu --frames 150000 --console \
      --scene-snapshots --snapshot-dir "$BUILD/game-snapshots" --save-dir "$BUILD/game-saves"
  fi
  exec "$BUILD/verdigrove" "$@"
fi
echo "run: the game executable is not built yet" >&2
exit 1
