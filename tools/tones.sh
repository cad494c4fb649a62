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
  if ! command -v ffmpeg >/dev/null; then
    write_tones_lame "$@" "$data" "$base" "$step" "$beds"
    return
  fi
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

# The same tones where ffmpeg is missing: the sine written as a wav by python3, encoded by lame (mono,
# 16 kHz, 8 kbit/s, no tag). Called by write_tones with the entries first and its four arguments last.
write_tones_lame() {
  local n=$#
  local data=${@:n-3:1} base=${@:n-2:1} step=${@:n-1:1} beds=${@:n:1}
  command -v lame >/dev/null && command -v python3 >/dev/null || { echo "needs ffmpeg, or lame and python3" >&2; return 1; }
  local i=0 entry out freq len wav
  wav=$(mktemp --suffix=.wav)
  for entry in "${@:1:n-4}"; do
    out="$data/sound/$entry.mp3"
    mkdir -p "$(dirname "$out")"
    freq=$((base + step * i))
    len=0.3
    if [[ $entry =~ $beds ]]; then len=0.6; fi
    python3 - "$wav" "$freq" "$len" <<'EOF'
import math, struct, sys, wave
path, freq, length = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
rate = 16000
n = int(rate * length)
with wave.open(path, "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(rate)
    frames = bytearray()
    for k in range(n):
        t = k / rate
        fade = min(1.0, t / 0.02, (length - t) / 0.05)
        frames += struct.pack("<h", int(16000 * fade * math.sin(2 * math.pi * freq * t)))
    w.writeframes(bytes(frames))
EOF
    lame --quiet -m m -b 8 --resample 16 --noreplaygain -t "$wav" "$out"
    i=$((i + 1))
  done
  rm -f "$wav"
  echo "$i sounds in $data/sound"
}
