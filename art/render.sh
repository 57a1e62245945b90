#!/usr/bin/env bash
# Renders the SVG sources in art/ into the resource pack (assets/bilder/) under the names,
# formats and sizes the game loads, then redraws the district check (art/karte_pruefung.png)
# and the contact sheet (art/kontaktbogen.png). Running it twice gives the same files.
#
# Needs: python3, rsvg-convert (librsvg2-bin), cwebp (webp), convert/montage (imagemagick).
# The rendered files are committed, so building the game needs none of these.
set -euo pipefail

cd "$(dirname "$0")/.."
ART=art
BILDER=assets/bilder
SPRITES=$BILDER/sprites

for tool in python3 rsvg-convert cwebp convert montage identify; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "render.sh: '$tool' is missing (apt-get install python3 librsvg2-bin webp imagemagick)" >&2
        exit 1
    fi
done
LABEL_FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
if [ ! -f "$LABEL_FONT" ]; then
    echo "render.sh: label font $LABEL_FONT is missing (apt-get install fonts-dejavu-core)" >&2
    exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$SPRITES"

# Strip dates and other chunks so a re-render of unchanged sources gives identical bytes.
png_out() { convert "$1" -strip -define png:exclude-chunks=date,time "PNG32:$2"; }

# --- the city map and the background behind it ------------------------------------------
# One scene, 1820 x 1024: the map is its middle 1528 x 1024; the whole scene, with its sides
# dimmed a little towards the screen edges, is the 16:9 background (same scale as the map).
rsvg-convert -w 1820 -h 1024 "$ART/karte/stadtkarte.svg" -o "$tmp/szene.png"
convert "$tmp/szene.png" -crop 1528x1024+146+0 +repage -alpha off "$tmp/karte.png"
cwebp -quiet -q 85 -m 6 -sharp_yuv -metadata none "$tmp/karte.png" -o "$BILDER/stadtkarte.webp"

convert -size 1024x146 gradient:'#9a9aa8-#ffffff' -rotate -90 "$tmp/rand_links.png"
convert -size 1024x146 gradient:'#9a9aa8-#ffffff' -rotate 90 "$tmp/rand_rechts.png"
convert "$tmp/rand_links.png" -size 1528x1024 xc:white "$tmp/rand_rechts.png" +append "$tmp/rand.png"
convert "$tmp/szene.png" -alpha off "$tmp/rand.png" -compose multiply -composite \
    -strip -sampling-factor 4:2:0 -quality 86 "$BILDER/stadtkarte_hg.jpg"

# --- the lantern street: one wide night street the game shifts and mirrors per street -------
# Written by its generator (houses, windows, cobbles), then shipped as WebP like the map.
python3 "$ART/laternen/strasse_nacht.py"
rsvg-convert "$ART/laternen/strasse_nacht.svg" -o "$tmp/strasse.png"
convert "$tmp/strasse.png" -alpha off "$tmp/strasse_rgb.png"
cwebp -quiet -q 85 -m 6 -sharp_yuv -metadata none "$tmp/strasse_rgb.png" -o "$BILDER/strasse_nacht.webp"

# --- sprites and other pictures: each SVG carries its own pixel size ------------------------
# art/sprites/NAME.svg becomes bilder/sprites/NAME.png, art/bilder/NAME.svg becomes bilder/NAME.png.
render_pngs() {
    local from=$1 to=$2 svg name
    for svg in "$from"/*.svg; do
        [ -e "$svg" ] || continue
        name=$(basename "$svg" .svg)
        rsvg-convert "$svg" -o "$tmp/$name.png"
        png_out "$tmp/$name.png" "$to/$name.png"
    done
}
# The lantern street's figures and lantern layers are written by their generators first.
python3 "$ART/laternen/laeufer.py"
python3 "$ART/laternen/laternen_schichten.py"
# The harbour's two scenes and the storm's sprites (shared by every district showing the
# harbour's weather) are written by their generators too.
python3 "$ART/hafen/hafen_hintergrund.py"
python3 "$ART/hafen/angeln_hintergrund.py"
python3 "$ART/hafen/sturm_sprites.py"
render_pngs "$ART/sprites" "$SPRITES"
render_pngs "$ART/bilder" "$BILDER"
render_pngs "$ART/angeln" "$SPRITES"
render_pngs "$ART/hafen" "$BILDER"
render_pngs "$ART/hafen/sprites" "$SPRITES"
render_pngs "$ART/laternen/sprites" "$SPRITES"

# --- every other district: art/viertel/<id>/ ----------------------------------------------
# Its generators (*.py) write their SVGs first; then bilder/*.svg become bilder/*.png and
# sprites/*.svg become bilder/sprites/*.png. A district needs no line here.
for dir in "$ART"/viertel/*/; do
    [ -d "$dir" ] || continue
    for gen in "$dir"*.py; do
        [ -e "$gen" ] && python3 "$gen"
    done
    render_pngs "${dir}bilder" "$BILDER"
    render_pngs "${dir}sprites" "$SPRITES"
done

# --- district check: the map with the district rectangles, lanes and pond drawn over it ---
# Rectangles in map pixels, as the map screen's district table gives them.
rects=(
    "laternen 440 240 580 380 #ffd66b"
    "strand 960 560 568 464 #7fe0ff"
    "park 40 560 460 200 #8fe07f"
    "hain 10 290 300 230 #ffa53a"
    "hafen 1100 215 290 160 #7fd4ff"
    "farm 900 140 190 70 #ff7a5a"
    "ranch 1120 148 190 62 #b6f28a"
    "restaurant 935 300 130 70 #ffb08a"
    "rakete 680 90 170 110 #c9a8ff"
    "tower 150 770 330 220 #8fd8ff"
    "funk 200 0 210 180 #ff8a8a"
)
draw=()
for row in "${rects[@]}"; do
    read -r id x y w h col <<<"$row"
    draw+=(-stroke "$col" -strokewidth 3 -fill none -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
    draw+=(-stroke none -fill "$col" -draw "text $((x + 6)),$((y + 20)) '$id'")
done
lanes="polyline 430,482 520,480 595,478 645,484 695,512 770,550 845,573 920,580 995,578 1050,565"
lanes2="polyline 665,448 720,420 780,396 845,370 900,348 950,328"
lanes3="polyline 1320,282 1200,292 1080,298 990,290"
convert "$tmp/karte.png" -font "$LABEL_FONT" -pointsize 18 "${draw[@]}" \
    -stroke '#ff40ff' -strokewidth 2 -fill none -draw "$lanes" -draw "$lanes2" -draw "$lanes3" \
    -draw "ellipse 1035,410 28,10 0,360" \
    -strip "$ART/karte_pruefung.png"

# --- contact sheet: every shipped picture on a grid with its name -------------------------
# The engine's demo_* test pictures are not part of the game and stay off the sheet.
sheet_bg='#141a38'
sheet() { montage -font "$LABEL_FONT" -pointsize 14 -fill '#f4f0ff' -background "$sheet_bg" "$@"; }
sheet -label 'stadtkarte.webp  1528x1024' "$BILDER/stadtkarte.webp" \
    -label "stadtkarte_hg.jpg  $(identify -format '%wx%h' "$BILDER/stadtkarte_hg.jpg")" "$BILDER/stadtkarte_hg.jpg" \
    -tile 2x1 -geometry '760x430+12+12' "$tmp/bogen_1.png"
parts=("$tmp/bogen_1.png")
labels=()
for pic in "$BILDER"/*.png "$BILDER"/*.webp "$BILDER"/*.jpg; do
    [ -e "$pic" ] || continue
    name=$(basename "$pic")
    case "$name" in stadtkarte*|demo_*) continue ;; esac
    labels+=(-label "$name  $(identify -format '%wx%h' "$pic")" "$pic")
done
if [ ${#labels[@]} -gt 0 ]; then
    sheet "${labels[@]}" -tile 4x -geometry '370x250+12+12>' "$tmp/bogen_2.png"
    parts+=("$tmp/bogen_2.png")
fi
# Sprites are shown enlarged from their sources (crisp), labelled with their shipped size.
labels=()
for png in "$SPRITES"/*.png; do
    name=$(basename "$png" .png)
    case "$name" in demo_*) continue ;; esac
    shown=$png
    if [ -f "$ART/sprites/$name.svg" ]; then
        rsvg-convert --keep-aspect-ratio -w 220 -h 240 "$ART/sprites/$name.svg" -o "$tmp/gross_$name.png"
        shown=$tmp/gross_$name.png
    fi
    labels+=(-label "sprites/$name.png  $(identify -format '%wx%h' "$png")" "$shown")
done
sheet "${labels[@]}" -tile 6x -geometry '240x260+12+12>' "$tmp/bogen_3.png"
parts+=("$tmp/bogen_3.png")
convert "${parts[@]}" -background "$sheet_bg" -gravity center -append -strip -depth 8 "$ART/kontaktbogen.png"

echo "render.sh: done"
ls -l "$BILDER"/stadtkarte* "$SPRITES"/*.png | awk '{print $5, $9}'
