#!/usr/bin/env bash
# Regenerates the game's sound effects and music tracks from the scores in
# tools/sound/: effects go to assets/Sound/<name>.mp3, music to
# assets/StreamingAssets/<name>.mp3. Needs a C++ compiler, sox and lame
# (scripts/setup installs them). The output is deterministic: running it twice
# gives the same files.
#
# Usage: tools/gen_sounds.sh [name ...]     (no names: everything)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tools=$root/tools
rate=22050  # the mixing rate of AudioDevice (kOutputRate): keep the two equal

for tool in sox lame; do
  command -v "$tool" >/dev/null || { echo "gen_sounds: '$tool' is missing (run scripts/setup)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${CXX:-c++}" -std=c++20 -O2 -Wall -Wextra -Werror -o "$work/synth" "$tools/synth/tenfold_synth.cpp"

wanted=" $* "
want() { [ $# -eq 0 ] || [ "$wanted" = "  " ] || [[ "$wanted" == *" $1 "* ]]; }

# render <score> <out.mp3> <lame bitrate option> <sox effects...>
render() {
  local score=$1 out=$2 rate_option=$3
  shift 3
  local name
  name=$(basename "$score" .txt)
  "$work/synth" "$score" "$work/$name.raw.wav" "$rate"
  # -R: sox seeds its dither generator with a fixed value, so reruns match.
  sox -R "$work/$name.raw.wav" "$work/$name.wav" "$@"
  # shellcheck disable=SC2086  # the option and its value, split
  lame --quiet --noreplaygain -m m $rate_option -q 2 "$work/$name.wav" "$out"
  echo "gen_sounds: $out ($(stat -c %s "$out") bytes)"
}

mkdir -p "$root/assets/Sound" "$root/assets/StreamingAssets"
for score in "$tools"/sound/effects/*.txt; do
  name=$(basename "$score" .txt)
  want "$name" || continue
  render "$score" "$root/assets/Sound/$name.mp3" "-b 64" norm -6 pad 0 0.25 reverb 20 50 35 norm -3
done
for score in "$tools"/sound/music/*.txt; do
  name=$(basename "$score" .txt)
  want "$name" || continue
  # Music is quiet on purpose: it sits under the effects. A variable bit
  # rate: the quiet, sparse passages of these tunes need few bits, and a
  # constant 48 kbit/s both wasted them there and starved the busy ones
  # (-V 8 keeps the tracks closer to the synthesizer's output in 45 % of
  # the bytes).
  render "$score" "$root/assets/StreamingAssets/$name.mp3" "-V 8" norm -6 pad 0 1.5 reverb 45 50 70 norm -8
done
