#!/bin/sh
# A level's road begun, played by its script from the start of the level: once whole, and for each cut
# once stopped on the first arrival in a scene midway and continued from the auto slot written there.
# The road does not reach the next level yet, so each run ends after FRAMES; all must end in the same
# state (the cards in their order and the level's state as its model stands), the whole run holding
# every WANT text, and no error may escape a listener on the way.
# Usage: road-start.sh VERDIGROVE SOURCE_DIR WORK_DIR LEVEL CUTS FRAMES [WANT...]
#   CUTS  "L:S=MARKER;L:S=MARKER...": where a first half stops (as --until-scene) and the comment line
#         of data/scripts/levelN.script where the rest of the road begins
set -eu
game=$1
src=$2
work=$3
level=$4
cuts=$5
frames=$6
shift 6
script=$src/data/scripts/level$level.script
rm -rf "$work"
mkdir -p "$work"

report() {  # log: the cards and the level's state
  grep -E "^RUN (cards|level $level state)" "$1"
}
escaped() {  # logs...: errors that escaped a listener
  if grep -h 'Uncaught error' "$@"; then
    echo "errors escaped during the run"
    exit 1
  fi
}

"$game" --frames "$frames" --console --save-dir "$work/full" --script "$script" --start-level "$level" \
  > "$work/full.log"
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
  "$game" --frames "$frames" --console --save-dir "$half" --script "$script" --start-level "$level" \
    --until-scene "$cut" > "$half.log"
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
