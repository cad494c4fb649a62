#!/bin/sh
# The whole game played by data/scripts/game.script from a new game at the menu through levels 1 to 6,
# the epilogue and back to the menu, checked as a player would see it: every level asked for in turn,
# the epilogue counting exactly the cards the run gathered, the presents that count earns, each of
# their films started, the menu back once and no error escaping a listener.
# Usage: whole-game.sh VERDIGROVE SOURCE_DIR WORK_DIR CARDS
#   CARDS  the number of cards the run must end with
set -eu
game=$1
src=$2
work=$3
want_cards=$4
rm -rf "$work"
mkdir -p "$work"
log=$work/game.log
fail() {
  echo "whole-game: $*" >&2
  grep '^RUN' "$log" >&2 || true
  exit 1
}
"$game" --script "$src/data/scripts/game.script" --until-menu --frames 150000 --console \
  --save-dir "$work/saves" >"$log" 2>&1 || {
  tail -40 "$log" >&2
  fail "the run failed"
}
if grep -q "Uncaught error" "$log"; then fail "an error escaped a listener"; fi
levels=$(sed -n 's/.*createLevel currentLevelId:\([0-9]*\).*/\1/p' "$log" | tr '\n' ' ')
[ "$levels" = "1 2 3 4 5 6 " ] || fail "the levels made were \"$levels\", not 1 to 6 in turn"
[ "$(grep -c '^RUN menu back' "$log")" -eq 1 ] || fail "the menu did not come back once"
cards=$(sed -n 's/^RUN cards \([0-9]*\):.*/\1/p' "$log")
[ "$cards" = "$want_cards" ] || fail "$cards cards, not $want_cards"
counted=$(sed -n 's/^RUN epilogue: total \([0-9]*\), presents \([0-9]*\)$/\1 \2/p' "$log")
[ -n "$counted" ] || fail "no epilogue"
total=${counted% *}
presents=${counted#* }
[ "$total" = "$cards" ] || fail "the epilogue counted $total of the $cards cards"
# Three presents from 115 cards, two from 91, one below.
want_presents=1
[ "$cards" -lt 91 ] || want_presents=2
[ "$cards" -lt 115 ] || want_presents=3
[ "$presents" = "$want_presents" ] || fail "$presents presents for $cards cards, not $want_presents"
films=$(sed -n 's/^RUN films [0-9]*:\(.*\)$/\1 /p' "$log")
for film in outro bonus-pohar bonus-fotografovani bonus-souboj; do
  case $film in
    bonus-fotografovani) [ "$want_presents" -ge 2 ] || continue ;;
    bonus-souboj) [ "$want_presents" -ge 3 ] || continue ;;
  esac
  case "$films" in
    *" $film "*) ;;
    *) fail "the film $film was not started" ;;
  esac
done
grep '^RUN' "$log"
echo "whole-game: levels 1 to 6, $cards cards counted by the epilogue, $presents presents, their films"
