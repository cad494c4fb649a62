#!/bin/sh
# One piece of a level's road played by the runner from a game resumed in the scene where it starts:
# a new game in the level writes its auto slot, the slot is moved into the scene (entered from
# another), and the piece's lines of the script, from the line matching FIRST to the line matching
# LAST, are played after the intro's play button (an `include` among them names a script beside
# SCRIPT). The run ends when scene UNTIL is shown (an id the level has no scene for sends the game
# back to the menu), or, with UNTIL "level:N", when the game asks for level N, or after FRAMES; its report must
# hold every WANT text, and no error may escape a listener. A piece that needs what the party found
# elsewhere names it in the environment: ROAD_KEYS="banka:10 vejce:10" gives those keys of the saved
# records these values.
# Usage: road-piece.sh VERDIGROVE SOURCE_DIR WORK_DIR LEVEL SCENE FROM SCRIPT FIRST LAST UNTIL FRAMES
#                      [WANT...]
set -eu
game=$1
src=$2
work=$3
level=$4
scene=$5
from=$6
script=$src/data/scripts/$7
first=$8
last=$9
shift 9
until=$1
frames=$2
shift 2
rm -rf "$work"
mkdir -p "$work/saves"
. "$src/tests/verdigrove/prepared-save.sh"
prepare_save "$game" "$work/saves" "$level" "$scene" "$from" "$work/start.log"
{
  echo "then @/continueButton +40 tap @/continueButton"
  # An `include` line names a script beside the road's own.
  sed -n "/$first/,/$last/p" "$script" | sed "s|^include \([^/]\)|include $src/data/scripts/\1|"
} > "$work/piece.script"
case $until in
  level:*) stop="--until-level ${until#level:}" ;;
  *) stop="--until-scene $until" ;;
esac
# shellcheck disable=SC2086
"$game" --frames "$frames" --console --save-dir "$work/saves" --script "$work/piece.script" \
  $stop > "$work/piece.log"
report=$(grep -E "^RUN (cards|level $level state|films|level [0-9] requested)" "$work/piece.log")
for want in "$@"; do
  case $report in
    *"$want"*) ;;
    *) echo "the run's report lacks $want"; echo "$report"; exit 1 ;;
  esac
done
if grep -h 'Uncaught error' "$work/piece.log"; then
  echo "errors escaped during the run"
  exit 1
fi
echo "$report"
