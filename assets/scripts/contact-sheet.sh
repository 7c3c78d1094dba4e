#!/usr/bin/env bash
# Draws a contact sheet of the skins, digit strips and tray icons of a
# generated program folder: key-coloured pixels are shown as a desktop colour,
# so each face appears with its real outline. Needs ImageMagick.
#   bash assets/scripts/contact-sheet.sh build/dist sheet.png
set -euo pipefail
dist=${1:?program folder}
sheet=${2:?output PNG}
scale=${SCALE:-200%}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
font=$(fc-match -f '%{file}' 'Noto Sans CJK SC')

n=0
add() {  # picture label
  n=$((n + 1))
  convert "$1[0]" -fill '#3a6ea5' -opaque 'rgb(88,88,88)' -filter point -resize "$scale" \
    "$work/$(printf %03d $n).png"
  printf '%s\n' "$2" >"$work/$(printf %03d $n).txt"
}

for face in Skin1 Skin2 Skin3 Skin3/font; do
  for f in "$dist/Skins/$face"/*.bmp "$dist/Skins/$face"/*.gif "$dist/Skins/$face"/*.skn; do
    [ -f "$f" ] && add "$f" "$face/$(basename "$f")"
  done
done
for i in 10 0 1 2 3 4 5 6 7 8 9; do
  f="$dist/Skins/Skin/$i.ico"
  [ -f "$f" ] || continue
  n=$((n + 1))
  convert "$f[0]" "$f[1]" -background '#3a6ea5' -flatten -filter point -resize 400% "$work/a.png" 2>/dev/null || true
  convert "$f[1]" -background '#3a6ea5' -flatten -filter point -resize 200% "$work/big.png"
  convert "$f[0]" -background '#3a6ea5' -flatten -filter point -resize 400% "$work/small.png"
  convert "$work/big.png" "$work/small.png" +append "$work/$(printf %03d $n).png"
  printf 'Skin/%s.ico\n' "$i" >"$work/$(printf %03d $n).txt"
done

args=()
for png in "$work"/[0-9]*.png; do
  args+=(-label "$(cat "${png%.png}.txt")" "$png")
done
montage -font "$font" -pointsize 14 -background '#e8e8e8' -geometry +8+8 -tile 5x "${args[@]}" "$sheet"
echo "$sheet"
