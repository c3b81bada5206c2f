#!/usr/bin/env bash
# Builds Barvohm and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

echo "The window is not there yet: only the calculator core is built." >&2
exit 1
