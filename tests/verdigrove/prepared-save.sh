# shellcheck shell=sh
# Sourced by the road scripts: a game resumed in a chosen scene of a new level.
# prepare_save GAME DIR LEVEL SCENE FROM LOG [OPTION...]: a new game in LEVEL (the runner given the
# OPTIONs too, e.g. --cards) writes its auto slot into DIR, the runner's output to LOG; then the slot is
# moved into SCENE, entered from FROM, and the keys of the environment's ROAD_KEYS ("banka:10 vejce:10")
# take their values in every record that holds them.
prepare_save() {
  ps_game=$1 ps_dir=$2 ps_level=$3 ps_scene=$4 ps_from=$5 ps_log=$6
  shift 6
  "$ps_game" --frames 2000 --save-dir "$ps_dir" --start-level "$ps_level" "$@" --until-scene "$ps_level:1" \
    > "$ps_log"
  for save in "$ps_dir"/*.json; do
    sed -e "s/\"currentSceneId\": 1,/\"currentSceneId\": $ps_scene,/" \
        -e "s/\"previousSceneId\": 1,/\"previousSceneId\": $ps_from,/" "$save" > "$ps_dir/save.tmp"
    mv "$ps_dir/save.tmp" "$save"
  done
  grep -q "\"currentSceneId\": $ps_scene," "$ps_dir"/*.json || { echo "no auto slot to resume"; exit 1; }
  for pair in ${ROAD_KEYS:-}; do
    key=${pair%%:*}
    value=${pair#*:}
    for save in "$ps_dir"/*.json; do
      sed -e "s/\"$key\": [^,}]*/\"$key\": $value/g" "$save" > "$ps_dir/save.tmp"
      mv "$ps_dir/save.tmp" "$save"
    done
    grep -q "\"$key\": $value" "$ps_dir"/*.json || { echo "no key $key in the save"; exit 1; }
  done
}
