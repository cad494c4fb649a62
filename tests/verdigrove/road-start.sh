#!/bin/sh
# A level's road begun, played by its script from the start of the level twice: once whole, and once
# stopped on the first arrival in a scene midway and continued from the auto slot written there. The
# road does not reach the next level yet, so each run ends after FRAMES; both must end in the same
# state (the cards in their order and the level's state as its model stands), holding every WANT text,
# and no error may escape a listener on the way.
# Usage: road-start.sh VERDIGROVE SOURCE_DIR WORK_DIR LEVEL CUT_SCENE RESUME_MARKER FRAMES [WANT...]
#   CUT_SCENE      where the first half stops (L:S, as --until-scene)
#   RESUME_MARKER  the comment line of data/scripts/levelN.script where the rest of the road begins
set -eu
game=$1
src=$2
work=$3
level=$4
cut=$5
marker=$6
frames=$7
shift 7
script=$src/data/scripts/level$level.script
rm -rf "$work"
mkdir -p "$work"

report() {  # log: the cards and the level's state
  grep -E "^RUN (cards|level $level state)" "$1"
}

"$game" --frames "$frames" --console --save-dir "$work/full" --script "$script" --start-level "$level" \
  > "$work/full.log"
full=$(report "$work/full.log")
for want in "$@"; do
  case $full in
    *"$want"*) ;;
    *) echo "full run: the report lacks $want"; echo "$full"; exit 1 ;;
  esac
done

"$game" --frames "$frames" --console --save-dir "$work/half" --script "$script" --start-level "$level" \
  --until-scene "$cut" > "$work/half.log"
grep -q "^RUN scene $cut reached" "$work/half.log" || { echo "first half: scene $cut was never reached"; exit 1; }
{
  echo "then @/continueButton +40 tap @/continueButton"
  sed -n "/^$marker/,\$p" "$script" | sed "s|^include \([^/]\)|include $src/data/scripts/\1|"
} > "$work/resume.script"
"$game" --frames "$frames" --console --save-dir "$work/half" --script "$work/resume.script" > "$work/resume.log"
resumed=$(report "$work/resume.log")
if [ "$full" != "$resumed" ]; then
  echo "the resumed run ends elsewhere"
  echo "full:    $full"
  echo "resumed: $resumed"
  exit 1
fi
if grep -h 'Uncaught error' "$work/full.log" "$work/half.log" "$work/resume.log"; then
  echo "errors escaped during the runs"
  exit 1
fi
echo "$full"
