#!/bin/sh
# A level played by its script twice: once from its start to the end of its road (by default the
# request of the next level), and once stopped on the first arrival in a scene midway and continued
# from the auto slot written there. Both runs must end in the same state (the cards in their order,
# and the level's final state as its model stands), and no error may escape a listener on the way.
# Usage: playthrough.sh [OPTION...] VERDIGROVE SOURCE_DIR WORK_DIR LEVEL CARDS CUT_SCENE
#                       RESUME_MARKER [WANT...]
#   OPTION         where a road that stops short of the next level ends, for both runs (the resumed
#                  one counts from its resume), one of:
#                    --until-scene L:S     when scene S of level L is shown
#                    --ends-in L:S FRAMES  after FRAMES frames, standing in scene S of level L (the
#                                          last scene shown): for a road that ends in a scene it
#                                          has seen before, such as a hub
#                    --until-menu          when the menu comes back at the end of the game: the
#                                          menu must come back once in each run, the auto slot be
#                                          gone afterwards and a new run's continue button start a
#                                          new game
#                  and any of:
#                    --cards-from FILE     the level started with the cards listed in FILE (names
#                                          apart by spaces or lines; '#' starts a comment line)
#                    --resume-without RE   the resumed run leaves out the road's lines matching RE
#                                          (a film skipped in the full run is seen to its end)
#   LEVEL          the level played (level 1 starts from a new game at the menu, the others with
#                  --start-level)
#   CARDS          the number of cards the full run must end with
#   CUT_SCENE      where the first half stops (L:S, as --until-scene)
#   RESUME_MARKER  the comment line of data/scripts/levelN.script where the rest of the road begins
#   WANT           texts the full run's end state must hold: the level's final state, and at the
#                  game's end the epilogue's count and presents, the films started and the console's
#                  running totals of the cards ("total 6:123")
set -eu
until=""
stand=""
menu=""
frames=40000
cards_from=""
resume_without=""
while :; do
  case ${1:-} in
    --until-scene) until=$2; shift 2 ;;
    --ends-in) stand=$2; frames=$3; shift 3 ;;
    --until-menu) menu=1; shift ;;
    --cards-from) cards_from=$2; shift 2 ;;
    --resume-without) resume_without=$2; shift 2 ;;
    *) break ;;
  esac
done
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
if [ -n "$cards_from" ]; then
  start="$start --cards $(grep -v '^#' "$cards_from" | xargs | tr ' ' ,)"
fi
rm -rf "$work"
mkdir -p "$work"
if [ -n "$until" ]; then
  end="--until-scene $until"
  end_text="scene $until reached"
elif [ -n "$stand" ]; then
  end=""
  end_text="scene ${stand%%:*}/${stand#*:} shown last"
elif [ -n "$menu" ]; then
  end="--until-menu"
  end_text="menu back"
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

# The end state: the cards in their order and the level's final state; at the game's end also the
# epilogue's count and presents, its console's running totals and the films started (a film before the
# cut, such as a level's opening, is seen only by the whole run). Positions are compared to six
# decimals: a hit point worked out along another chain of tweens after the resume may differ in its
# last bits.
states="cards|level $level state"
[ -z "$menu" ] || states="$states|epilogue|films"
end_state() {
  grep -E "^RUN ($states)|^total [0-9]+:" "$1" | sed -E 's/([0-9]+\.[0-9]{6})[0-9]+/\1/g'
}

# At the game's end: the menu came back once, the auto slot is gone and a new run's continue button
# finds no game to resume, so it starts a new one with the intro film.
game_over() {  # save dir, log, run's name
  [ "$(grep -c '^Pomelin backToMenu$' "$2")" = 1 ] || { echo "$3: the menu did not come back once"; exit 1; }
  if grep -q '"slotAuto"' "$1"/*.json; then
    echo "$3: the auto slot is still stored"
    exit 1
  fi
  "$game" --frames 600 --console --save-dir "$1" --script "$src/data/menu/continue.script" > "$1.again.log"
  grep -q "^playIntro$" "$1.again.log" || { echo "$3: a new run does not offer a new game"; exit 1; }
  if grep -q "createLevel currentLevelId:$level" "$1.again.log"; then
    echo "$3: a new run resumes the finished game"
    exit 1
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
end_state "$work/full.log" > "$work/full.state"
for want in "$@"; do
  grep -qF -e "$want" "$work/full.state" || { echo "full run: the end state lacks $want"; cat "$work/full.state"; exit 1; }
done
[ -z "$menu" ] || game_over "$work/full" "$work/full.log" "full run"

# Half of it, then the rest from the auto slot: the intro screen's play button resumes the saved game.
# shellcheck disable=SC2086
run "$work/half" "$script" $start --until-scene "$cut" > "$work/half.log"
grep -q "^RUN scene $cut reached" "$work/half.log" || { echo "first half: scene $cut was never reached"; exit 1; }
{
  echo "then @/continueButton +40 tap @/continueButton"
  # The rest's `include` lines name scripts beside the level's own.
  sed -n "/^$marker/,\$p" "$script" | sed "s|^include \([^/]\)|include $src/data/scripts/\1|" |
    if [ -n "$resume_without" ]; then grep -v -e "$resume_without"; else cat; fi
} > "$work/resume.script"
# shellcheck disable=SC2086
run "$work/half" "$work/resume.script" $end > "$work/resume.log"
ended "$work/resume.log" || { echo "resumed run: not ended with $end_text"; grep '^RUN' "$work/resume.log"; exit 1; }
[ -z "$menu" ] || game_over "$work/half" "$work/resume.log" "resumed run"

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
