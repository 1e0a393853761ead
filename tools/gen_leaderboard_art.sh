#!/usr/bin/env bash
# Renders the leaderboard's pictures (see tools/README.md):
#   assets/Textures/headicons/<ID>.png  one avatar per opponent (our generator)
#   assets/Textures/flags/flag_<cc>.png the flag of every country the opponent
#                                       table uses (the flag-icons npm package)
#   assets/Image/defaultHead.png, assets/Image/tu_huizhang_{1,2,3}.png and
#   the same in assets/Image_pink/ (both themes' picture folders)
# Needs rsvg-convert (librsvg2-bin) and npm. Run from the project root.
set -euo pipefail
cd "$(dirname "$0")/.."

FLAG_ICONS_VERSION=7.6.0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 tools/art/leaderboard_art.py "$work/svg"

mkdir -p assets/Textures/headicons assets/Textures/flags assets/Image assets/Image_pink
rm -f assets/Textures/headicons/*.png assets/Textures/flags/flag_*.png
for f in "$work"/svg/headicons/*.svg; do
  rsvg-convert -w 96 -h 96 "$f" -o "assets/Textures/headicons/$(basename "${f%.svg}").png"
done
rsvg-convert -w 96 -h 96 "$work/svg/defaultHead.svg" -o assets/Image/defaultHead.png
for n in 1 2 3; do
  rsvg-convert -w 96 -h 96 "$work/svg/tu_huizhang_$n.svg" -o "assets/Image/tu_huizhang_$n.png"
done
cp assets/Image/defaultHead.png assets/Image/tu_huizhang_[123].png assets/Image_pink/

(cd "$work" && npm pack --silent "flag-icons@$FLAG_ICONS_VERSION" >/dev/null && tar xzf "flag-icons-$FLAG_ICONS_VERSION.tgz")
while read -r cc; do
  src="$work/package/flags/4x3/$cc.svg"
  if [ ! -f "$src" ]; then
    echo "gen_leaderboard_art: flag-icons has no flag for \"$cc\"" >&2
    exit 1
  fi
  rsvg-convert -w 48 -h 36 "$src" -o "assets/Textures/flags/flag_$cc.png"
done < "$work/svg/countries.txt"
cp "$work/package/LICENSE" assets/Textures/flags/LICENSE
echo "gen_leaderboard_art: $(ls assets/Textures/headicons | wc -l) avatars, $(ls assets/Textures/flags/*.png | wc -l) flags"
