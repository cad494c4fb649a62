#!/bin/sh
# A level's road begun, played by its script from the start of the level: once whole, and for each cut
# once stopped on the first arrival in a scene midway and continued from the auto slot written there.
# The road does not reach the next level yet, so each run ends after FRAMES; all must end in the same
# state (the cards in their order and the level's state as its model stands), the whole run holding
# every WANT text, and no error may escape a listener on the way.
# With --from-scene SCENE:FROM SCRIPT every run plays instead data/scripts/SCRIPT from a game resumed in
# SCENE (entered from FROM) of a new level, prepared as road-piece.sh prepares it (ROAD_KEYS
# included), after the intro's play button.
# Usage: road-start.sh [--from-scene SCENE:FROM SCRIPT] VERDIGROVE SOURCE_DIR WORK_DIR LEVEL CUTS FRAMES
#                      [WANT...]
#   CUTS  "L:S=MARKER;L:S=MARKER...": where a first half stops (as --until-scene) and the comment line
#         of data/scripts/levelN.script where the rest of the road begins
set -eu
from_scene=
road=
if [ "$1" = --from-scene ]; then
  from_scene=$2
  road=$3
  shift 3
fi
game=$1
src=$2
work=$3
level=$4
cuts=$5
frames=$6
shift 6
script=$src/data/scripts/${road:-level$level.script}
rm -rf "$work"
mkdir -p "$work"

# How a run starts: a new level, or the prepared save copied into the run's save dir and the script
# behind the intro's play button.
start="--start-level $level"
play=$script
if [ -n "$from_scene" ]; then
  scene=${from_scene%%:*}
  from=${from_scene#*:}
  . "$src/tests/verdigrove/prepared-save.sh"
  prepare_save "$game" "$work/prepared" "$level" "$scene" "$from" "$work/prepare.log"
  start=
  play=$work/prepared.script
  {
    echo "then @/continueButton +40 tap @/continueButton"
    sed "s|^include \([^/]\)|include $src/data/scripts/\1|" "$script"
  } > "$play"
fi
saves() {  # dir: a run's save dir, with the prepared save when there is one
  mkdir -p "$1"
  if [ -n "$from_scene" ]; then cp "$work"/prepared/*.json "$1"/; fi
}

report() {  # log: the cards and the level's state
  grep -E "^RUN (cards|level $level state)" "$1"
}
escaped() {  # logs...: errors that escaped a listener
  if grep -h 'Uncaught error' "$@"; then
    echo "errors escaped during the run"
    exit 1
  fi
}

saves "$work/full"
# shellcheck disable=SC2086
"$game" --frames "$frames" --console --save-dir "$work/full" --script "$play" $start > "$work/full.log"
escaped "$work/full.log"
full=$(report "$work/full.log")
for want in "$@"; do
  case $full in
    *"$want"*) ;;
    *) echo "full run: the report lacks $want"; echo "$full"; exit 1 ;;
  esac
done

echo "$cuts" | tr ';' '\n' | while IFS= read -r pair; do
  cut=${pair%%=*}
  marker=${pair#*=}
  half=$work/half-$(echo "$cut" | tr ':' '-')
  saves "$half"
  # shellcheck disable=SC2086
  "$game" --frames "$frames" --console --save-dir "$half" --script "$play" $start --until-scene "$cut" \
    > "$half.log"
  grep -q "^RUN scene $cut reached" "$half.log" || { echo "first half: scene $cut was never reached"; exit 1; }
  {
    echo "then @/continueButton +40 tap @/continueButton"
    sed -n "/^$marker/,\$p" "$script" | sed "s|^include \([^/]\)|include $src/data/scripts/\1|"
  } > "$half.script"
  "$game" --frames "$frames" --console --save-dir "$half" --script "$half.script" > "$half-resume.log"
  escaped "$half.log" "$half-resume.log"
  resumed=$(report "$half-resume.log")
  if [ "$full" != "$resumed" ]; then
    echo "the run resumed after $cut ends elsewhere"
    echo "full:    $full"
    echo "resumed: $resumed"
    exit 1
  fi
done
echo "$full"
