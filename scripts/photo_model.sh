#!/usr/bin/env bash
# Learns the photo reader's colour model from a directory of labelled photos and writes
# vision/colour_model.inc, which the build embeds; with SOURCE names, from those sources only.
# Usage: scripts/photo_model.sh DIR [SOURCE...]
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: $0 DIR [SOURCE...]" >&2; exit 2; }
source scripts/photo_probe.sh
python3 scripts/photo_model.py model "$probe" "$@"
