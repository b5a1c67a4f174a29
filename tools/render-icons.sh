#!/usr/bin/env bash
# Draws the shop icon of every item whose record names a model, from that model, in the icon studio:
# assets/icons/skins/<UID>.png, 256 pixels square. A character (a skin made on skins/Figure) is framed from the
# chest up; stilts whole. Run it again after changing a skin.
#   tools/render-icons.sh [BUILD]    (BUILD: the build folder, build/debug unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
out=assets/icons/skins
mkdir -p "$out"

script=$(mktemp)
trap 'rm -f "$script"' EXIT
for record in assets/configs/shop/*.config.json; do
    uid=$(sed -n 's/.*"UID": *"\([A-Za-z]*\)".*/\1/p' "$record")
    model=$(sed -n 's/.*"PreviewObject": *"\([^"]*\)".*/\1/p' "$record")
    [ -n "$uid" ] && [ -n "$model" ] || continue
    # A character's shop preview dances; its icon is drawn from the skin that it wears, standing still.
    look=$(sed -n 's/.*"look": *"\([^"]*\)".*/\1/p' "assets/templates/character/$model.json" 2>/dev/null || true)
    [ -n "$look" ] && model=$look
    part=
    # A stilts skin is drawn as a pair with a few of its parts, from its icon template when it has one.
    [ -f "assets/skins/stilts/icons/${uid}Icon.json" ] && model="skins/stilts/icons/${uid}Icon"
    grep -q '"template": "skins/Figure"' "assets/$model.json" && part=Chest
    echo "icon $model $out/$uid.png 256 $part" >>"$script"
done
"$build/longshanks-play" --scene IconStudio --size 256x256 "$script"
echo "drew $(wc -l <"$script") icons into $out"
