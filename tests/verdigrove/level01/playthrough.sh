#!/bin/sh
# Level 1 played by its script twice: once from a new game to the request of level 2 with the three
# feathers and the eleven cards, and once stopped on the first arrival in scene 5 and continued from
# the auto slot written there. Both runs must end with level 2 requested in the same state (cards,
# and level 1's final state as its model stands, finale included), and no error may escape a
# listener on the way.
# Usage: playthrough.sh VERDIGROVE SOURCE_DIR WORK_DIR
set -eu
game=$1
src=$2
work=$3
script=$src/data/scripts/level1.script
rm -rf "$work"
mkdir -p "$work"

run() {  # save dir, script, extra options...
  saves=$1
  steps=$2
  shift 2
  "$game" --frames 30000 --console --save-dir "$saves" --script "$steps" "$@"
}

# The whole road.
run "$work/full" "$script" --until-level 2 > "$work/full.log"
grep -q '^RUN level 2 requested' "$work/full.log" || { echo "full run: level 2 was never requested"; exit 1; }
grep -q '^RUN cards 11:' "$work/full.log" || { echo "full run: not all eleven cards"; grep '^RUN cards' "$work/full.log"; exit 1; }
grep -q '"pirko01Found":true,"pirko02Found":true,"pirko03Found":true' "$work/full.log" ||
  { echo "full run: not all three feathers"; exit 1; }
# The finale's own changes, made after the last auto save, are in the level's final state.
final=$(grep '^RUN level 1 state' "$work/full.log")
for want in '"levelDone":true' '"objectives":"none"'; do
  case $final in
    *"$want"*) ;;
    *) echo "full run: the final level state lacks $want"; echo "$final"; exit 1 ;;
  esac
done

# Half of it, then the rest from the auto slot: the intro screen's play button resumes the saved game.
run "$work/half" "$script" --until-scene 1:5 > "$work/half.log"
grep -q '^RUN scene 1:5 reached' "$work/half.log" || { echo "first half: scene 5 was never reached"; exit 1; }
{
  echo "then @/continueButton +40 tap @/continueButton"
  sed -n '/^# Scene 5:/,$p' "$script"
} > "$work/resume.script"
run "$work/half" "$work/resume.script" --until-level 2 > "$work/resume.log"
grep -q '^RUN level 2 requested' "$work/resume.log" || { echo "resumed run: level 2 was never requested"; exit 1; }

grep -E '^RUN (cards|level 1 state)' "$work/full.log" > "$work/full.state"
grep -E '^RUN (cards|level 1 state)' "$work/resume.log" > "$work/resume.state"
if ! cmp -s "$work/full.state" "$work/resume.state"; then
  echo "the resumed game ends in another state:"
  diff "$work/full.state" "$work/resume.state" || true
  exit 1
fi
if grep -h 'Uncaught error' "$work/full.log" "$work/half.log" "$work/resume.log"; then
  echo "errors escaped during the runs"
  exit 1
fi
cat "$work/full.state"
echo "level 1 played through and resumed: same end"
