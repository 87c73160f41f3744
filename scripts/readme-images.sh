#!/usr/bin/env bash
# Renders the README's pictures into docs/images/ from the screenshots program, so they show the
# application as it is built. Draws on a virtual display of its own; it also runs under
# xvfb-run -a.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-missing.sh imagemagick

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The README shows the window at its first size.
scripts/screenshots.sh "$work" --size=1040x720
shots=$work/1040x720

# An interface of flat colours keeps its look in 256 colours at a fraction of the size.
shrink() { convert "$1" -strip -dither None -colors 256 "PNG8:$2"; }

# picture in docs/images  <-  screenshot of the program
pictures=(
    solver:result-mate-in-2
    trainer:trainer-solved-on-board
    play:play-clocks
)

mkdir -p docs/images
for shot in "${pictures[@]#*:}" analysis-window sheet-analysis-game; do
    [ -f "$shots/$shot.png" ] || { echo "The screenshots program wrote no $shot.png." >&2; exit 1; }
done
for entry in "${pictures[@]}"; do
    shrink "$shots/${entry#*:}.png" "docs/images/${entry%%:*}.png"
done
# The analysis sheet over the window it opens from, with a shadow as on a desktop.
convert "$shots/analysis-window.png" \
    \( "$shots/sheet-analysis-game.png" -bordercolor '#a0a0a0' -border 1 \
       \( +clone -background black -shadow 40x12+0+8 \) +swap -background none -layers merge +repage \) \
    -gravity center -composite "$shots/analysis.png"
shrink "$shots/analysis.png" docs/images/analysis.png

for picture in docs/images/*.png; do
    echo "$picture $(identify -format '%wx%h' "$picture")"
done
total=$(cat docs/images/*.png | wc -c)
echo "docs/images: $total bytes"
if [ "$total" -ge 1000000 ]; then
    echo "The README's pictures take $total bytes, more than 1 MB." >&2
    exit 1
fi
