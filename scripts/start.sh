#!/usr/bin/env bash
# Builds Barvohm and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set); on a virtual one: xvfb-run -a scripts/start.sh" >&2
    exit 1
fi

source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBARVOHM_TESTS=OFF >/dev/null
cmake --build build/release -j2
exec build/release/window/barvohm
