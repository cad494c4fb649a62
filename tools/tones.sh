# Shared by the level sound tools (source it): writes one short mono mp3 tone a sound file, each at
# its own pitch, so that the whole sound path (loading, channels, fades) runs on real files and a
# listener can tell them apart. Needs ffmpeg with its mp3 encoder.
#
# write_tones DATA BASE_HZ STEP_HZ BEDS ENTRY...
#   DATA     the data folder; each ENTRY ("02/01odchazi") becomes DATA/sound/ENTRY.mp3
#   BASE_HZ  the first tone's pitch, STEP_HZ the step to the next
#   BEDS     a pattern (extended regex) of the entries that are beds: their tones are longer, so that
#            their loops are audible
write_tones() {
  local data=$1 base=$2 step=$3 beds=$4
  shift 4
  command -v ffmpeg >/dev/null || { echo "needs ffmpeg" >&2; return 1; }
  local i=0 entry out freq len
  for entry in "$@"; do
    out="$data/sound/$entry.mp3"
    mkdir -p "$(dirname "$out")"
    freq=$((base + step * i))
    len=0.3
    if [[ $entry =~ $beds ]]; then len=0.6; fi
    ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=$freq:duration=$len:sample_rate=16000" \
      -af "afade=t=in:d=0.02,afade=t=out:st=$(awk "BEGIN { print $len - 0.05 }"):d=0.05,volume=0.5" \
      -ac 1 -c:a libmp3lame -b:a 8k -map_metadata -1 -fflags +bitexact -flags:a +bitexact "$out"
    i=$((i + 1))
  done
  echo "$i sounds in $data/sound"
}
