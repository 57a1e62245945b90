#!/usr/bin/env bash
# Synthesises the game's music loops and sound effects (sources in art/klang/) and encodes them
# as Ogg Vorbis into assets/klang/, then checks every file: length, peak, loudness, size and,
# for the loops, the seam where the end joins the start. The rendered files are committed,
# so a build needs none of the tools used here (g++, sox, oggenc from vorbis-tools).
#
#   bash art/make_sounds.sh                    render, encode and check
#   bash art/make_sounds.sh --pruefen          only check the committed files
#   bash art/make_sounds.sh --spektrogramme D  also write a spectrogram PNG per sound into D
set -euo pipefail
cd "$(dirname "$0")/.."

LOOPS="laternen beach harbor orange fitnes_run"
SHOTS="rakete_start rakete_landung"
# Effects: short and soft, under the music (their loudness and peak are checked below).
EFFEKTE="fx_klick fx_muenzen fx_verlust fx_platsch fx_rolle fx_biss fx_rad_tick fx_rad_preis fx_quak fx_laterne_an"
ZIEL=assets/klang
QUALITAET=3
QUALITAET_LOOP=1        # the loops run 90 s and more; this keeps each under a megabyte
MAX_BYTES=614400        # 600 KiB
MAX_BYTES_LOOP=1048576  # 1 MiB
MAX_BYTES_EFFEKT=65536
MAX_PEAK_DB=-1.0
LOOP_MIN_S=90
LOOP_MAX_S=180
EFFEKT_MAX_S=2
EFFEKT_MAX_PEAK_DB=-12.0
EFFEKT_MAX_RMS_DB=-24.0  # the music is mastered to -18 dB RMS

nur_pruefen=0
spektren=""
while [ $# -gt 0 ]; do
  case "$1" in
    --pruefen) nur_pruefen=1 ;;
    --spektrogramme) spektren="$2"; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done

for tool in sox soxi oggenc g++ awk; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install sox vorbis-tools g++)" >&2; exit 1; }
done

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$ZIEL"

if [ "$nur_pruefen" = 0 ]; then
  g++ -std=c++20 -O2 -Wall -Wextra -o "$arbeit/synth" art/klang/*.cpp
  serial=1
  for name in $LOOPS $SHOTS $EFFEKTE; do
    "$arbeit/synth" "$name" "$arbeit/$name.wav"
    q=$QUALITAET
    [[ " $LOOPS " == *" $name "* ]] && q=$QUALITAET_LOOP
    # A fixed stream serial keeps the files identical from one run to the next.
    oggenc -Q -q "$q" --serial "$serial" -o "$ZIEL/$name.ogg" "$arbeit/$name.wav"
    serial=$((serial + 1))
  done
fi

# Seam of a loop: a click is a step that the signal around it does not explain. Across the
# 20 ms either side of the join, the step from the last to the first sample is compared with
# the largest step elsewhere, and its bend (second difference) with the typical bend there.
# The levels of the two 20 ms pieces are shown too; the start is often louder, as a bar begins there.
pruefe_naht() {
  local wav=$1 n
  n=$(soxi -s "$wav")
  sox "$wav" -t dat - trim "$((n - 882))s" | grep -v '^;' > "$arbeit/ende.dat"
  sox "$wav" -t dat - trim 0 882s | grep -v '^;' > "$arbeit/anfang.dat"
  cat "$arbeit/ende.dat" "$arbeit/anfang.dat" | awk '
    function abs(x) { return x < 0 ? -x : x }
    {
      for (c = 2; c <= 3; c++) {
        x[c, NR] = $c
        if (NR <= 882) se += $c * $c; else sa += $c * $c
      }
    }
    END {
      for (c = 2; c <= 3; c++) for (i = 2; i < NR; i++) {
        d = abs(x[c, i + 1] - x[c, i])
        b = abs(x[c, i + 1] - 2 * x[c, i] + x[c, i - 1])
        if (i == 882) { if (d > join) join = d } else if (d > inner) inner = d
        if (i == 882 || i == 883) { if (b > bend) bend = b } else { sb += b * b; nb++ }
      }
      rb = sqrt(sb / nb)
      re = 10 * log(se / 1764 + 1e-12) / log(10); ra = 10 * log(sa / 1764 + 1e-12) / log(10)
      ok = (join <= inner && bend <= 4 * rb) ? "ok" : "FAULT"
      printf "seam: join step %.4f (largest near it %.4f), bend %.1f x typical, level end %.1f dB / start %.1f dB  %s\n", join, inner, bend / rb, re, ra, ok
      exit ok == "ok" ? 0 : 1
    }'
}

# The encoder sees silence before the start and after the end; make sure that does not
# smear the edges of a loop (a fade-in from nothing, or pre-echo): the level of the first
# and last 20 ms after decoding must stay within 1.5 dB of the rendered one.
pegel_db() {  # pegel_db FILE START_SAMPLE LENGTH
  sox "$1" -n trim "$2s" "$3s" stats 2>&1 | awk '/^RMS lev dB/ {print $4}'
}
pruefe_raender() {
  local n
  n=$(soxi -s "$1")
  awk -v qa="$(pegel_db "$1" 0 882)" -v da="$(pegel_db "$2" 0 882)" \
      -v qe="$(pegel_db "$1" "$((n - 882))" 882)" -v de="$(pegel_db "$2" "$((n - 882))" 882)" 'BEGIN {
    ok = (da - qa < 1.5 && qa - da < 1.5 && de - qe < 1.5 && qe - de < 1.5) ? "ok" : "FAULT"
    printf "edges after coding: start %.1f dB (rendered %.1f), end %.1f dB (rendered %.1f)  %s\n", da, qa, de, qe, ok
    exit ok == "ok" ? 0 : 1
  }'
}

fehler=0
for name in $LOOPS $SHOTS $EFFEKTE; do
  datei="$ZIEL/$name.ogg"
  if [ ! -f "$datei" ]; then echo "$name: MISSING $datei"; fehler=1; continue; fi
  sox "$datei" "$arbeit/$name.dec.wav"
  laenge=$(soxi -D "$datei")
  proben=$(soxi -s "$datei")
  bytes=$(stat -c %s "$datei")
  read -r peak rms < <(sox "$arbeit/$name.dec.wav" -n stats 2>&1 |
    awk '/^Pk lev dB/ {p = $4} /^RMS lev dB/ {r = $4} END {print p, r}')
  urteil=ok
  awk -v p="$peak" -v m="$MAX_PEAK_DB" 'BEGIN { exit !(p < m) }' || urteil="FAULT (peak)"
  grenze=$MAX_BYTES
  if [[ " $LOOPS " == *" $name "* ]]; then
    grenze=$MAX_BYTES_LOOP
    awk -v l="$laenge" -v a="$LOOP_MIN_S" -v b="$LOOP_MAX_S" 'BEGIN { exit !(l >= a && l <= b) }' || urteil="FAULT (length)"
  elif [[ " $EFFEKTE " == *" $name "* ]]; then
    grenze=$MAX_BYTES_EFFEKT
    awk -v l="$laenge" -v b="$EFFEKT_MAX_S" 'BEGIN { exit !(l <= b) }' || urteil="FAULT (length)"
    awk -v p="$peak" -v m="$EFFEKT_MAX_PEAK_DB" 'BEGIN { exit !(p < m) }' || urteil="FAULT (louder than an effect may be)"
    awk -v r="$rms" -v m="$EFFEKT_MAX_RMS_DB" 'BEGIN { exit !(r < m) }' || urteil="FAULT (louder than an effect may be)"
  fi
  [ "$bytes" -le "$grenze" ] || urteil="FAULT (size)"
  printf '%-15s %7.3f s (%d samples)  peak %6.2f dBFS  rms %6.2f dBFS  %4d KiB  %s\n' \
    "$name" "$laenge" "$proben" "$peak" "$rms" "$((bytes / 1024))" "$urteil"
  [ "$urteil" = ok ] || fehler=1
  if [[ " $LOOPS " == *" $name "* ]]; then
    printf '%-15s ' ""
    pruefe_naht "$arbeit/$name.dec.wav" || fehler=1
    if [ -f "$arbeit/$name.wav" ]; then
      printf '%-15s ' ""
      pruefe_raender "$arbeit/$name.wav" "$arbeit/$name.dec.wav" || fehler=1
    fi
  fi
  if [ -n "$spektren" ]; then
    mkdir -p "$spektren"
    sox "$arbeit/$name.dec.wav" -n remix - spectrogram -x 1000 -y 400 -z 90 -t "$name" -o "$spektren/$name.png"
  fi
done

if [ "$fehler" != 0 ]; then echo "some sounds failed their checks" >&2; exit 1; fi
echo "all sounds ok"
