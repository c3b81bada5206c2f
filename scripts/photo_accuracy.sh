#!/usr/bin/env bash
# Measures the photo reader on a directory of labelled photos (labels.jsonl: file, bands, ohms):
# the right value first and among the first three, per source with that source held out of the
# colour model's learning and with the built-in model, and the colour confusion table.
# Usage: scripts/photo_accuracy.sh DIR
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# = 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
source scripts/photo_probe.sh
python3 scripts/photo_model.py accuracy "$probe" "$1"
