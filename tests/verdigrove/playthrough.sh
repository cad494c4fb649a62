#!/bin/sh
# A level played by its script twice: once from its start to the request of the next level, and once
# stopped on the first arrival in a scene midway and continued from the auto slot written there.
# Both runs must end with the next level requested in the same state (the cards in their order, and
# the level's final state as its model stands), and no error may escape a listener on the way.
# Usage: playthrough.sh VERDIGROVE SOURCE_DIR WORK_DIR LEVEL CARDS CUT_SCENE RESUME_MARKER [WANT...]
#   LEVEL          the level played (level 1 starts from a new game at the menu, the others with
#                  --start-level)
#   CARDS          the number of cards the full run must end with
#   CUT_SCENE      where the first half stops (L:S, as --until-scene)
#   RESUME_MARKER  the comment line of data/scripts/levelN.script where the rest of the road begins
#   WANT           texts the level's final state must hold
set -eu
game=$1
src=$2
work=$3
level=$4
cards=$5
cut=$6
marker=$7
shift 7
next=$((level + 1))
script=$src/data/scripts/level$level.script
start=""
[ "$level" -eq 1 ] || start="--start-level $level"
rm -rf "$work"
mkdir -p "$work"

run() {  # save dir, script, extra options...
  saves=$1
  steps=$2
  shift 2
  "$game" --frames 40000 --console --save-dir "$saves" --script "$steps" "$@"
}

# The whole road.
# shellcheck disable=SC2086
run "$work/full" "$script" $start --until-level "$next" > "$work/full.log"
grep -q "^RUN level $next requested" "$work/full.log" || { echo "full run: level $next was never requested"; exit 1; }
grep -q "^RUN cards $cards:" "$work/full.log" || { echo "full run: not all $cards cards"; grep '^RUN cards' "$work/full.log"; exit 1; }
# The end's own changes, made after the last auto save, are in the level's final state.
final=$(grep "^RUN level $level state" "$work/full.log")
for want in "$@"; do
  case $final in
    *"$want"*) ;;
    *) echo "full run: the final level state lacks $want"; echo "$final"; exit 1 ;;
  esac
done

# Half of it, then the rest from the auto slot: the intro screen's play button resumes the saved game.
# shellcheck disable=SC2086
run "$work/half" "$script" $start --until-scene "$cut" > "$work/half.log"
grep -q "^RUN scene $cut reached" "$work/half.log" || { echo "first half: scene $cut was never reached"; exit 1; }
{
  echo "then @/continueButton +40 tap @/continueButton"
  # The rest's `include` lines name scripts beside the level's own.
  sed -n "/^$marker/,\$p" "$script" | sed "s|^include \([^/]\)|include $src/data/scripts/\1|"
} > "$work/resume.script"
run "$work/half" "$work/resume.script" --until-level "$next" > "$work/resume.log"
grep -q "^RUN level $next requested" "$work/resume.log" || { echo "resumed run: level $next was never requested"; exit 1; }

# Positions are compared to six decimals: a hit point worked out along another chain of tweens after
# the resume may differ in its last bits.
end_state() {
  grep -E "^RUN (cards|level $level state)" "$1" | sed -E 's/([0-9]+\.[0-9]{6})[0-9]+/\1/g'
}
end_state "$work/full.log" > "$work/full.state"
end_state "$work/resume.log" > "$work/resume.state"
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
echo "level $level played through and resumed: same end"
