#!/bin/sh
# Damaged files given to the runner never stop the game for good: a bad save is moved aside and the
# game reaches its menu; a bad script or damaged packaged artwork ends the run with a clear message.
# Usage: bad-input.sh VERDIGROVE SOURCE_DIR WORK_DIR
set -eu
game=$1
src=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

fail() {
  echo "$1"
  exit 1
}

repeat() {  # count, character
  head -c "$1" /dev/zero | tr '\0' "$2"
}

# A save that is not a save: the start moves it aside, says so and shows the menu with a new game.
start_with_save() {  # case name; the save file is made by the caller in $work/$1/verdigroveIOS.json
  timeout 120 "$game" --frames 300 --console --save-dir "$work/$1" > "$work/$1.log" 2>&1 ||
    fail "$1: the run failed or hung"
  grep -q 'MenuHandler intro screen' "$work/$1.log" || fail "$1: the menu never appeared"
  grep -q 'verdigroveIOS.json cannot be read.*moved aside' "$work/$1.log" || fail "$1: the bad save was not reported"
  test -e "$work/$1/verdigroveIOS.json.corrupt-1" || fail "$1: the bad save was not kept aside"
}

mkdir -p "$work/deep"
{ printf '{"slotAuto": '; repeat 200000 '['; repeat 200000 ']'; printf ', "slot0": {}}'; } \
  > "$work/deep/verdigroveIOS.json"
start_with_save deep

mkdir -p "$work/overflow"
printf '1e384' > "$work/overflow/verdigroveIOS.json"
start_with_save overflow

mkdir -p "$work/pipe"
mkfifo "$work/pipe/verdigroveIOS.json"
start_with_save pipe
test -p "$work/pipe/verdigroveIOS.json.corrupt-1" || fail "pipe: the pipe was not moved aside"

# A script that is a directory is an error like a missing one.
status=0
"$game" --frames 1 --script "$work" 2> "$work/script-dir.err" || status=$?
test "$status" -eq 2 || fail "script directory: exit code $status"
grep -q 'is a directory' "$work/script-dir.err" || fail "script directory: no message"

# A bad word is quoted to its first 80 characters only.
long=$(repeat 5000 x)
echo "at 5 $long 1 2" > "$work/long.script"
status=0
"$game" --frames 1 --script "$work/long.script" 2> "$work/long.err" || status=$?
test "$status" -eq 2 || fail "long word: exit code $status"
grep -q "unknown action '$(repeat 80 x)\.\.\.'" "$work/long.err" || fail "long word: not quoted to 80 characters"

# The game cannot run without its packaged artwork: damaged, it says so and exits with code 1.
cp -R "$src/data" "$work/data"
printf '{"format": "verdigrove-movie", "timeline": /* " */ ' > "$work/data/core/assets.movie.json"
repeat 100000 '[' >> "$work/data/core/assets.movie.json"
status=0
timeout 120 "$game" --frames 300 --data "$work/data" --save-dir "$work/saves" > "$work/assets.out" 2> "$work/assets.err" ||
  status=$?
test "$status" -eq 1 || fail "damaged artwork: exit code $status"
grep -q 'packaged artwork cannot be read: .*assets.movie.json: not valid JSON: nested more than 64 levels deep' \
  "$work/assets.err" || fail "damaged artwork: no clear message"
echo "bad input: all cases end as they should"
