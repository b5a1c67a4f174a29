#!/usr/bin/env bash
# Installs the missing packages of tools/packages.txt, then configures and builds a preset:
#   tools/setup.sh [debug|sanitize|release] [cmake build arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}
shift || true

mapfile -t wanted < <(sed 's/#.*//' "$root/tools/packages.txt" | tr -s ' \t' '\n' | sed '/^$/d')
missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        echo "Installing ${#missing[@]} missing packages needs root, so this asks sudo: ${missing[*]}"
        as_root=(sudo)
    else
        echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build "build/$preset" -j "${LONGSHANKS_JOBS:-$(nproc)}" "$@"
