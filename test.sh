#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: ./test.sh [sanitize|debug|release]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-sanitize}
tools/setup.sh "$preset"

# Mesa's driver leaks when it is unloaded unless it stays loaded; libdbus keeps a cache under X.
if mesa=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1) && [ -n "$mesa" ]; then
    export LD_PRELOAD="$mesa${LD_PRELOAD:+:$LD_PRELOAD}"
fi
export LSAN_OPTIONS="suppressions=$PWD/tools/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
ctest --test-dir "build/$preset" --output-on-failure -j "${LONGSHANKS_JOBS:-$(nproc)}"
