#!/usr/bin/env bash
# Writes the placeholder story films under data/video/: each a few seconds of a moving test picture
# at 160 x 100 with the film's name written across it and a steady tone of its own pitch, H.264 and
# AAC in an MP4 whose movie box comes first. The player takes each film's length from its movie
# header, so the lengths below are what the game waits for. About 200 KB in all; the files are
# committed, so ffmpeg is needed only to run this again.
#
# Usage: tools/make_films.sh [data dir]     (default: the repository's data/)
set -euo pipefail
DATA=${1:-"$(cd "$(dirname "$0")/.." && pwd)/data"}
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
command -v ffmpeg >/dev/null || { echo "needs ffmpeg" >&2; exit 1; }
[[ -f $FONT ]] || { echo "needs $FONT (fonts-dejavu-core)" >&2; exit 1; }
mkdir -p "$DATA/video"

# name:seconds:tone in Hz. Short, so a headless run reaches each film's end quickly.
FILMS=(intro:8:330 introB:6:392 houby:5:440 video45:5:494 strazce:5:523 outro:8:587)

for film in "${FILMS[@]}"; do
  IFS=: read -r name seconds tone <<<"$film"
  out="$DATA/video/$name.mp4"
  ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc2=size=160x100:rate=12:duration=$seconds" \
    -f lavfi -i "sine=frequency=$tone:sample_rate=22050:duration=$seconds" \
    -vf "drawtext=fontfile=$FONT:text=$name:fontsize=22:fontcolor=white:box=1:boxcolor=black:boxborderw=4:x=(w-tw)/2:y=(h-th)/2" \
    -c:v libx264 -profile:v baseline -preset veryslow -crf 38 -pix_fmt yuv420p \
    -c:a aac -b:a 12k -ac 1 -t "$seconds" -map_metadata -1 -fflags +bitexact -movflags +faststart "$out"
  echo "$out: $seconds s, $tone Hz"
done
