#!/usr/bin/env bash
# Copies the game's fonts and their licences from Debian's font packages into assets/fonts/.
# The copies are committed, so a build needs neither package; run this to reproduce or refresh them.
#   titel.ttf     Comfortaa Bold      (rounded face for titles)
#   text.ttf      Open Sans Regular   (readable text with German letters)
#   text_fett.ttf Open Sans Bold
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -f /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf ] ||
   [ ! -f /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf ]; then
  apt-get install -y fonts-comfortaa fonts-open-sans
fi

ziel=assets/fonts
mkdir -p "$ziel"
install -m 644 /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf "$ziel/titel.ttf"
install -m 644 /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf "$ziel/text.ttf"
install -m 644 /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf "$ziel/text_fett.ttf"
zcat /usr/share/doc/fonts-comfortaa/OFL.txt.gz > "$ziel/LICENSE-Comfortaa-OFL.txt"
install -m 644 /usr/share/doc/fonts-open-sans/copyright "$ziel/LICENSE-OpenSans.txt"
chmod 644 "$ziel/LICENSE-Comfortaa-OFL.txt"

ls -l "$ziel"
