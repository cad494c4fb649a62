#!/usr/bin/env bash
# Writes level 1's placeholder sounds: one short mono tone per file, each at its own pitch, so that
# the whole sound path (loading, channels, fades) runs on real mp3 files and a listener can tell
# them apart. Needs sox and lame on the machine that runs it; the files are committed, so neither
# is needed to build or play.
#
# Usage: tools/make_level01_sounds.sh [data dir]     (default: the repository's data/)
set -euo pipefail
DATA=${1:-"$(cd "$(dirname "$0")/.." && pwd)/data"}
command -v sox >/dev/null && command -v lame >/dev/null || { echo "needs sox and lame" >&2; exit 1; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# folder/file: the 101 entries of level 1's sound lists, in list order.
SOUNDS=(
  01/UNIVERSAL_PODKLAD
  01/PRIRODA_PODKLAD
  core/cmelak1
  core/cmelak2
  core/juchu
  core/sipka
  core/chozeni
  core/juchu2
  core/juuu
  core/juchu3
  core/prekvapeni
  01/skujek_pirko
  01/skujek_hopsnou
  01/09vetev_cinkani
  01/09vetev_loop_vetvicka
  01/skujek_hrusky
  01/skujek_brambora
  01/01a01
  01/01a02
  01/01a03
  01/01a04
  01/01a05
  01/01a06
  01/01a07
  01/01a08
  01/01PODKLAD
  01/01ROZSVICENI
  01/01sen
  01/01hvezdu_vlevo
  01/01hvezdu_vpravo
  01/01mesic_vlevo
  01/Intro-B-dozvuk
  01/03chytneme_pirko
  01/03oslava1
  01/04oslava2
  01/04houba
  01/04lampion
  01/04tykev
  01/04pirko
  01/04vetvicka
  01/04zatroubeni
  01/04ulita_vystrceni_nozicek
  01/04ulita_pohne
  01/04ulita_odejde
  01/04pirko_do_dutiny
  01/051vcela
  01/052vcela
  01/053vcela
  01/05vyleti_pirko
  01/06prilet_brambory
  01/06pokus_bum
  01/06pokus_kamaradi
  01/06brambora3
  01/06brambora2
  01/06brambora1
  01/06brambora_odlet
  01/FINALE
  01/06pokus_odletet
  01/06narazi
  01/06potrebuje
  01/06dostane_tri_pirka
  01/07makovice
  01/07makovice_zacne_sypat
  01/08utrhne_listek
  01/08zblajzne_listek
  01/08spadne
  01/08pohyb
  01/08jezek1
  01/08jezek2
  01/08jezek3
  01/08jezek4
  01/08jezek5
  01/08jezek6
  01/08jezek7
  01/08jezek8
  01/08obri_narazi
  01/09jepice_hlasy
  01/09jepice_plna_verze
  01/09muska_poletuje
  01/09vylihnuti_musky
  01/09vyleti_jepice_nahore
  01/10pavoucek_se_utrhne
  01/10pavoucek_se_vrati
  01/10pavoucek_vyleze
  01/10pavoucek_zatahneme
  01/10pavouk_3klik_praskneme
  01/10pavouk_poletuje
  01/10pavouk_susteni_listu1
  01/10pavouk_susteni_listu2
  01/11prichod1
  01/11houba
  01/11oslava3
  01/11lampion
  01/11tykev
  01/11vetvicka
  01/11pirko
  01/11zastekani_m2
  01/11zastekani_v
  01/11prichod2
  01/11vetev_druhy_pokus
  01/11narazi
)

i=0
for entry in "${SOUNDS[@]}"; do
  out="$DATA/sound/$entry.mp3"
  mkdir -p "$(dirname "$out")"
  # 200 Hz upwards in steps of 30 Hz; the beds a little longer, so their loops are audible.
  freq=$((200 + 30 * i))
  len=0.3
  case "$entry" in *PODKLAD*) len=0.6 ;; esac
  sox -n -r 16000 -c 1 -b 16 "$TMP/tone.wav" synth "$len" sine "$freq" fade t 0.02 "$len" 0.05 vol 0.5
  lame --quiet -b 8 -m m --noreplaygain "$TMP/tone.wav" "$out"
  i=$((i + 1))
done
echo "$i sounds in $DATA/sound"
