#!/bin/sh
# The window mode without a display: exit code 1 and one line on standard error that says why.
# Usage: no-display.sh VERDIGROVE
out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$1" --window --mute --frames 5 2>&1 >/dev/null)
code=$?
printf '%s\n' "$out"
[ "$code" -eq 1 ] || { echo "exit code $code, wanted 1"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "wanted one line"; exit 1; }
printf '%s\n' "$out" | grep -q "^verdigrove: cannot open a window: " || { echo "not the window error"; exit 1; }
