#!/usr/bin/env bash
# Pictures of the program's windows for docs/screens/: the main window after one breeding step,
# the manual, the family window, Export As, the about box and two runs tiled, in Japanese and English, on
# desktops of 1024x768 and 1280x1024 and on 1280x800 logical pixels at scale 2 (2560x1600).
# Needs Xvfb, openbox, xdotool and imagemagick's import. Usage: scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(cd "${1:-build}" && pwd)/app/mimic
out=docs/screens
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

shoot() {  # width height scale language
  local width=$1 height=$2 scale=$3 language=$4
  local name="$language-${width}x${height}"
  [ "$scale" = 1 ] || name="$name-scale$scale"
  local display=":$((200 + RANDOM % 500))"
  Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  sleep 1
  DISPLAY=$display openbox >/dev/null 2>&1 &
  local wm=$!
  sleep 1
  rm -rf "$work/home" && mkdir -p "$work/home"
  DISPLAY=$display QT_SCALE_FACTOR=$scale XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" \
    "$program" --lang "$language" >/dev/null 2>&1 &
  local app=$!
  sleep 3
  key() { DISPLAY=$display xdotool key "$@"; sleep 1.2; }
  snap() { DISPLAY=$display import -window root "$out/$name-$1.png"; }
  # One breeding step from the keyboard: two faces marked, Enter; then a face to the preview.
  key space Right Right Right space Return Right
  snap main
  key F1
  snap manual
  key Escape
  key Menu f
  snap family
  key Escape
  key alt+f e
  snap export-as
  key Escape
  key alt+h a
  snap about
  key Escape
  # A second run, and Window > Tile.
  key ctrl+n alt+w t
  snap tile
  kill "$app" "$wm" "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}

for language in ja en; do
  shoot 1024 768 1 "$language"
  shoot 1280 1024 1 "$language"
  shoot 2560 1600 2 "$language"
done
echo "pictures in $out"
