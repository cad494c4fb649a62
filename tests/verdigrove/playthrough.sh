#!/bin/sh
# A level played by its script twice: once from its start to the end of its road (by default the
# request of the next level), and once stopped on the first arrival in a scene midway and continued
# from the auto slot written there. Both runs must end in the same state (the cards in their order,
# and the level's final state as its model stands), and no error may escape a listener on the way.
# Usage: playthrough.sh [END] VERDIGROVE SOURCE_DIR WORK_DIR LEVEL CARDS CUT_SCENE RESUME_MARKER
#                       [WANT...]
#   END            where a road that stops short of the next level ends, for both runs (the resumed
#                  one counts from its resume):
#                    --until-scene L:S     when scene S of level L is shown
#                    --ends-in L:S FRAMES  after FRAMES frames, standing in scene S of level L (the
#                                          last scene shown): for a road that ends in a scene it
#                                          has seen before, such as a hub
#   LEVEL          the level played (level 1 starts from a new game at the menu, the others with
#                  --start-level)
#   CARDS          the number of cards the full run must end with
#   CUT_SCENE      where the first half stops (L:S, as --until-scene)
#   RESUME_MARKER  the comment line of data/scripts/levelN.script where the rest of the road begins
#   WANT           texts the level's final state must hold
set -eu
until=""
stand=""
frames=40000
case ${1:-} in
  --until-scene) until=$2; shift 2 ;;
  --ends-in) stand=$2; frames=$3; shift 3 ;;
esac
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
if [ -n "$until" ]; then
  end="--until-scene $until"
  end_text="scene $until reached"
elif [ -n "$stand" ]; then
  end=""
  end_text="scene ${stand%%:*}/${stand#*:} shown last"
else
  end="--until-level $next"
  end_text="level $next requested"
fi

# The run got to the road's end.
ended() {  # log
  if [ -n "$stand" ]; then
    grep '^RUN scene [0-9]*/' "$1" | tail -n 1 | grep -q "^RUN scene ${stand%%:*}/${stand#*:} "
  else
    grep -q "^RUN $end_text" "$1"
  fi
}

run() {  # save dir, script, extra options...
  saves=$1
  steps=$2
  shift 2
  "$game" --frames "$frames" --console --save-dir "$saves" --script "$steps" "$@"
}

# The whole road.
# shellcheck disable=SC2086
run "$work/full" "$script" $start $end > "$work/full.log"
ended "$work/full.log" || { echo "full run: not ended with $end_text"; grep '^RUN' "$work/full.log"; exit 1; }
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
# shellcheck disable=SC2086
run "$work/half" "$work/resume.script" $end > "$work/resume.log"
ended "$work/resume.log" || { echo "resumed run: not ended with $end_text"; grep '^RUN' "$work/resume.log"; exit 1; }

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
