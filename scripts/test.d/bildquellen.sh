#!/usr/bin/env bash
# The picture generators (art/**/*.py) run, each from an unrelated folder, on a scratch copy of
# art/; every SVG they write must parse as an SVG document with a size, and must be the SVG that
# is committed (a generator changed without writing its picture again fails here).
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
if ! command -v python3 >/dev/null 2>&1; then
  echo "bildquellen: skipped, no python3"
  exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r art "$scratch/art"
mkdir "$scratch/anderswo"
# Copied SVGs are dated back before a stamp, so the ones the generators write are newer than it.
find "$scratch/art" -name '*.svg' -exec touch -d '2000-01-01' {} +
touch -d '2001-01-01' "$scratch/stempel"
fehler=0
while IFS= read -r gen; do
  if ! (cd "$scratch/anderswo" && timeout 60 python3 "$scratch/$gen" >"$scratch/ausgabe.txt" 2>&1); then
    echo "bildquellen: FAIL $gen did not run:"; tail -5 "$scratch/ausgabe.txt"; fehler=1
  fi
done < <(find art -name '*.py' | sort)

geschrieben=$(cd "$scratch" && find art -name '*.svg' -newer "$scratch/stempel" | sort)
if [ -z "$geschrieben" ]; then
  echo "bildquellen: FAIL the generators wrote no SVG"; exit 1
fi
python3 - "$scratch" $geschrieben <<'EOF' || fehler=1
import sys
import xml.etree.ElementTree as ET

wurzel, dateien = sys.argv[1], sys.argv[2:]
schlecht = 0
for name in dateien:
    try:
        svg = ET.parse(f"{wurzel}/{name}").getroot()
    except ET.ParseError as e:
        print(f"bildquellen: FAIL {name} is not well-formed XML: {e}")
        schlecht = 1
        continue
    groesse = [svg.get(a, "") for a in ("width", "height")]
    if svg.tag != "{http://www.w3.org/2000/svg}svg" or not all(g.replace(".", "", 1).isdigit() and float(g) > 0 for g in groesse):
        print(f"bildquellen: FAIL {name} is not an SVG picture with a width and height")
        schlecht = 1
sys.exit(schlecht)
EOF
for name in $geschrieben; do
  if ! cmp -s "$scratch/$name" "$ROOT/$name"; then
    echo "bildquellen: FAIL $name differs from what its generator writes (run the generator, commit the SVG)"
    fehler=1
  fi
done
[ "$fehler" -eq 0 ] || exit 1
echo "bildquellen: ok ($(echo "$geschrieben" | wc -l) pictures)"
