#!/usr/bin/env bash
# Writes the menu's and the card album's placeholder sounds: the menu music and the card-found
# jingle under data/sound/core, and one sound per card under data/sound/cards (the cards are those
# with a movie under data/cards). Each is a short mono tone at a pitch of its own, like level 1's
# (tools/make_level01_sounds.sh), made with ffmpeg; the files are committed, so ffmpeg is needed
# only to run this again.
#
# Usage: tools/make_album_sounds.sh [data dir]     (default: the repository's data/)
set -euo pipefail
DATA=${1:-"$(cd "$(dirname "$0")/.." && pwd)/data"}
command -v ffmpeg >/dev/null || { echo "needs ffmpeg" >&2; exit 1; }

tone() {  # file, frequency in Hz, seconds, start of the fade-out
  mkdir -p "$(dirname "$1")"
  ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=$2:sample_rate=16000:duration=$3" \
    -af "afade=t=in:d=0.02,afade=t=out:st=$4:d=0.05,volume=0.5" \
    -map_metadata -1 -c:a libmp3lame -b:a 8k -ac 1 -write_xing 0 -id3v2_version 0 "$1"
}

# The menu music is a little longer, so its loop is audible.
tone "$DATA/sound/core/menu.mp3" 262 0.6 0.55
tone "$DATA/sound/core/zisk_karty.mp3" 1047 0.3 0.25

i=0
for movie in "$DATA"/cards/*.movie.json; do
  card=$(basename "$movie" .movie.json)
  case "$card" in mini | mytologie) continue ;; esac
  # 300 Hz upwards in steps of 15 Hz, in the order of the file names.
  tone "$DATA/sound/cards/$card.mp3" $((300 + 15 * i)) 0.3 0.25
  i=$((i + 1))
done
echo "2 sounds in $DATA/sound/core, $i in $DATA/sound/cards"
