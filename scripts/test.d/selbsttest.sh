#!/usr/bin/env bash
# Self-check run: the game starts headless with "--selbsttest" in a scratch data folder, every
# component that exists checks itself, and the run must end with status 0 and only "ok" lines.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build}"
game="$BUILD_DIR/sulvan-city"
[ -x "$game" ] || { echo "selbsttest: FAIL $game is not built"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
# No display, no sound device, no game server: the run is offline.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SULVAN_DATEN="$scratch" SULVAN_SERVER=http://127.0.0.1:9/api \
  timeout 300 "$game" --selbsttest --frames 100000 >"$scratch/ausgabe.txt" 2>"$scratch/fehler.txt" || status=$?

grep '^SELBSTTEST ' "$scratch/ausgabe.txt" || true
# A check's statistics lines ("SELBSTTEST tower: gelandet=...") report; only the verdicts count.
urteile=$(grep '^SELBSTTEST ' "$scratch/ausgabe.txt" | grep -v '^SELBSTTEST [a-z_]*: ' || true)
lines=$(printf '%s\n' "$urteile" | grep -c '^SELBSTTEST ' || true)
bad=$(printf '%s\n' "$urteile" | grep '^SELBSTTEST ' | grep -v ' ok$' || true)
if [ -n "$bad" ]; then
  echo "selbsttest: FAIL these checks failed:"; echo "$bad"; exit 1
fi
if [ "$status" -ne 0 ]; then
  tail -20 "$scratch/fehler.txt"; echo "selbsttest: FAIL exit status $status"; exit 1
fi
# The run plays in a folder of its own: it must not leave saves in the data folder it was given.
left=$(find "$scratch" -name '*.json' | wc -l)
if [ "$left" -ne 0 ]; then
  echo "selbsttest: FAIL the run wrote saves into the data folder"; exit 1
fi
echo "selbsttest: ok ($lines checks)"
