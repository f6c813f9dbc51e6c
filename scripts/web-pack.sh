#!/usr/bin/env bash
# Packs the generated resources for the web: every file the game reads, with each
# uncompressed PVR picture written as a lossless PNG of the same name (the texture loader
# finds "x.png" where "x.pvr" is asked for and missing), without the contact sheets and the
# mp3 copies of the music. Checks that every PNG decodes to the PVR's exact pixels.
#
#   web-pack.sh ASSETS SCHEDULES OUT     -> OUT/assets, OUT/schedules, OUT/.packed
set -euo pipefail
assets="$1" schedules="$2" out="$3"
[ -f "$assets/game_sprites.plist" ] || { echo "web-pack: no resources in $assets" >&2; exit 1; }
mkdir -p "$out/assets" "$out/schedules"

u32() { od -A n -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }

for file in "$assets"/*; do
  name=$(basename "$file")
  case "$name" in
    contact_sheet* | .generated | *.mp3) continue ;;
    *.pvr)
      png="$out/assets/${name%.pvr}.png"
      [ "$png" -nt "$file" ] && continue
      # PVR v3: 52-byte header, height at 24, width at 28, metadata size at 48, then RGBA8888.
      height=$(u32 "$file" 24) width=$(u32 "$file" 28) meta=$(u32 "$file" 48)
      tail -c +$((53 + meta)) "$file" |
        convert -size "${width}x${height}" -depth 8 rgba:- -define png:compression-level=9 "$png.tmp.png"
      if ! cmp -s <(tail -c +$((53 + meta)) "$file") <(convert "$png.tmp.png" -depth 8 rgba:-); then
        echo "web-pack: $name does not survive as a PNG" >&2
        rm -f "$png.tmp.png"
        exit 1
      fi
      mv "$png.tmp.png" "$png"
      ;;
    *) cp -p "$file" "$out/assets/$name" ;;
  esac
done
cp -p "$schedules"/*.txt "$out/schedules/"
touch "$out/.packed"
du -sh "$out/assets" | sed 's/^/web-pack: /'
