#!/bin/sh
# The end of the game played by the runner: a new level 6 started with the cards CARDS of levels 1 to 5
# (the first of them in the game's order) and the five of level 6, its auto slot moved into the outro
# (scene 9), then after the intro screen's continue button the monster's tap area BUTTON tapped at the
# outro's waiting frame, the outro film seen to its end and the epilogue's road data/scripts/SCRIPT,
# until the menu comes back. The epilogue must count TOTAL and offer PRESENTS,
# every film must start (FILMS), the menu must come back once and no error escape a listener; then the
# auto slot must be gone from the store, so that a new run's continue button starts a new game.
# Usage: road-epilogue.sh VERDIGROVE SOURCE_DIR WORK_DIR CARDS BUTTON SCRIPT TOTAL PRESENTS FILMS
set -eu
game=$1
src=$2
work=$3
count=$4
button=$5
script=$6
total=$7
presents=$8
films=$9
rm -rf "$work"
mkdir -p "$work/saves"

# The first COUNT cards of levels 1 to 5 (tests/verdigrove/cards-levels-1-to-5.txt).
cards=$(grep -v '^#' "$src/tests/verdigrove/cards-levels-1-to-5.txt" | tr -s ' ' '\n' | grep . | head -n "$count" | xargs |
  tr ' ' ,),strazce6,krab6,hadak6,had6,chlupatice6

. "$src/tests/verdigrove/prepared-save.sh"
prepare_save "$game" "$work/saves" 6 9 9 "$work/start.log" --cards "$cards"
{
  echo "then @/continueButton +40 tap @/continueButton"
  echo "then fEnter +5 tap @$button"
  echo "include $src/data/scripts/$script"
} > "$work/road.script"
"$game" --frames 6000 --console --save-dir "$work/saves" --script "$work/road.script" --until-menu \
  > "$work/road.log"
log=$work/road.log
want() {
  grep -q "$1" "$log" || { echo "the run lacks: $1"; grep -E "^RUN|total 6:|endGameHandler" "$log"; exit 1; }
}
want "^total 6:$total$"
want "^RUN epilogue: total $total, presents $presents$"
want "^RUN films [0-9]*: $films$"
want "^RUN menu back at frame"
want "^RUN ended at frame"
[ "$(grep -c '^Pomelin backToMenu$' "$log")" = 1 ] || { echo "the menu came back more than once"; exit 1; }
[ "$(grep -c '^endGameHandler m:false$' "$log")" = 1 ] || { echo "the game did not end once"; exit 1; }
if grep -h 'Uncaught error' "$log"; then
  echo "errors escaped during the run"
  exit 1
fi
if grep -q '"slotAuto"' "$work"/saves/*.json; then
  echo "the auto slot is still stored"
  exit 1
fi
# A new start: the continue button finds no game to resume and starts a new one with the intro film.
"$game" --frames 600 --console --save-dir "$work/saves" --script "$src/data/menu/continue.script" > "$work/again.log"
grep -q "^playIntro$" "$work/again.log" || { echo "a new run does not offer a new game"; exit 1; }
if grep -q "createLevel currentLevelId:6" "$work/again.log"; then
  echo "a new run resumes the finished game"
  exit 1
fi
grep -E "^RUN (epilogue|films|menu back)|^total 6:" "$log"
