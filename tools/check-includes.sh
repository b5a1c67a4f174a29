#!/usr/bin/env bash
# Checks that includes point one way, engine < common < core < ui < character, world, sdk < menus < app (only
# character and world may know each other), and that each library's headers stay in the engine folder that wraps
# it; GLM, fmt and the standard library are for everyone. Prints each offence and exits 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([engine]=0 [common]=1 [core]=2 [ui]=3 [character]=4 [world]=4 [sdk]=4 [menus]=5 [app]=6)

# A library's include prefix, and the engine folders that may include it; "sources" is any engine source file, but
# no header: JSON is read in several engine folders, and its header doubles a unit's compile time.
libraries=(
    "SDL2/SDL_image|render canvas"
    "SDL2/|platform input audio"
    "GLES3/|platform render canvas"
    "EGL/|platform render"
    "AL/|audio"
    "ft2build.h|canvas"
    "freetype/|canvas"
    "hb.h|canvas"
    "hb-|canvas"
    "harfbuzz/|canvas"
    "btBulletDynamicsCommon.h|physics"
    "bullet/|physics"
    "BulletCollision/|physics"
    "BulletDynamics/|physics"
    "LinearMath/|physics"
    "curl/|net"
    "nlohmann/json_fwd.hpp|assets"
    "nlohmann/|sources"
    "imgui|canvas render debug"
    "stb_|render canvas"
    "httplib.h|"
    "gtest/|"
    "gmock/|"
    "benchmark/|"
)

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

while IFS= read -r file; do
    folder=$(cut -d/ -f2 <<<"$file")
    sub=$(cut -d/ -f3 <<<"$file")
    [ -n "${rank[$folder]+x}" ] || continue
    while IFS= read -r line; do
        number=${line%%:*}
        target=$(sed -E 's/^[0-9]+:\s*#\s*include\s*[<"]([^>"]+)[>"].*/\1/' <<<"$line")
        top=${target%%/*}
        if [ "$top" != "$target" ] && [ -n "${rank[$top]+x}" ]; then
            if [ "$top" != "$folder" ]; then
                lower=$((rank[$top] < rank[$folder]))
                siblings=0
                [[ "$top $folder" == "character world" || "$top $folder" == "world character" ]] && siblings=1
                if [ "$lower" -eq 0 ] && [ "$siblings" -eq 0 ]; then
                    fail "$file:$number: $folder/ may not include $target"
                fi
            fi
            continue
        fi
        for entry in "${libraries[@]}"; do
            prefix=${entry%%|*}
            allowed=${entry#*|}
            [[ "$target" == "$prefix"* ]] || continue
            if [ "$allowed" = sources ]; then
                if [ "$folder" != engine ] || [[ "$file" != *.cpp ]]; then
                    fail "$file:$number: only engine sources, not headers, may include $target"
                fi
            elif [ "$folder" != engine ] || [[ " $allowed " != *" $sub "* ]]; then
                fail "$file:$number: only engine/{${allowed// /,}} may include $target"
            fi
            break
        done
    done < <(grep -nE '^\s*#\s*include\s*[<"]' "$file" || true)
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) point the wrong way"
    exit 1
fi
echo "Includes point one way"
