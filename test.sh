#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: ./test.sh [sanitize|debug|release]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-sanitize}
tools/setup.sh "$preset"

# Mesa's driver and EGL leak when they are unloaded unless they stay loaded; libdbus keeps a cache under X.
for library in /usr/lib/*/dri/swrast_dri.so /usr/lib/*/libEGL_mesa.so.0; do
    if [ -e "$library" ]; then export LD_PRELOAD="$library${LD_PRELOAD:+:$LD_PRELOAD}"; fi
done
export LSAN_OPTIONS="suppressions=$PWD/tools/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
ctest --test-dir "build/$preset" --output-on-failure -j "${LONGSHANKS_JOBS:-$(nproc)}"
