#!/bin/sh
# A stretch of a level's road played from a game resumed in the scene where it starts (prepared as
# road-piece.sh prepares it: a new game's auto slot moved into SCENE, entered from FROM, with ROAD_KEYS
# set), once whole and, for each cut, once stopped on the first arrival in a scene midway and continued
# from the auto slot written there. Each run ends after FRAMES; all must end in the same state (the
# cards in their order and the level's state), the whole run holding every WANT text, and no error may
# escape a listener on the way.
# Usage: road-resume.sh VERDIGROVE SOURCE_DIR WORK_DIR LEVEL SCENE FROM SCRIPT CUTS FRAMES [WANT...]
#   CUTS  "L:S=MARKER;...": where a first half stops (as --until-scene) and the comment line of SCRIPT
#         where the rest of the road begins
set -eu
game=$1
src=$(cd "$2" && pwd)
work=$3
level=$4
scene=$5
from=$6
script=$src/data/scripts/$7
cuts=$8
frames=$9
shift 9
rm -rf "$work"
mkdir -p "$work/prepared"

"$game" --frames 2000 --save-dir "$work/prepared" --start-level "$level" --until-scene "$level:1" \
  > "$work/start.log"
for save in "$work"/prepared/*.json; do
  sed -e "s/\"currentSceneId\": 1,/\"currentSceneId\": $scene,/" \
      -e "s/\"previousSceneId\": 1,/\"previousSceneId\": $from,/" "$save" > "$work/save.tmp"
  mv "$work/save.tmp" "$save"
done
grep -q "\"currentSceneId\": $scene," "$work"/prepared/*.json || { echo "no auto slot to resume"; exit 1; }
for pair in ${ROAD_KEYS:-}; do
  key=${pair%%:*}
  value=${pair#*:}
  for save in "$work"/prepared/*.json; do
    sed -e "s/\"$key\": [^,}]*/\"$key\": $value/g" "$save" > "$work/save.tmp"
    mv "$work/save.tmp" "$save"
  done
  grep -q "\"$key\": $value" "$work"/prepared/*.json || { echo "no key $key in the save"; exit 1; }
done

report() {  # log: the cards and the level's state
  grep -E "^RUN (cards|level $level state)" "$1"
}
escaped() {  # logs...: errors that escaped a listener
  if grep -h 'Uncaught error' "$@"; then
    echo "errors escaped during the run"
    exit 1
  fi
}
resumable() {  # script lines after the menu's play button, includes found beside SCRIPT
  echo "then @/continueButton +40 tap @/continueButton"
  sed "s|^include \([^/]\)|include $src/data/scripts/\1|"
}

cp -r "$work/prepared" "$work/full"
resumable < "$script" > "$work/full.script"
"$game" --frames "$frames" --console --save-dir "$work/full" --script "$work/full.script" > "$work/full.log"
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
  cp -r "$work/prepared" "$half"
  "$game" --frames "$frames" --console --save-dir "$half" --script "$work/full.script" \
    --until-scene "$cut" > "$half.log"
  grep -q "^RUN scene $cut reached" "$half.log" || { echo "first half: scene $cut was never reached"; exit 1; }
  sed -n "/^$marker/,\$p" "$script" | resumable > "$half.script"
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
