#!/usr/bin/env bash
# A contact sheet of the labelled photos that the reader gets wrong, each with what it found drawn
# on it, its label and its first reading: build/photo-misses.png. The photos stay outside the
# project, and so does the sheet.
# Usage: scripts/photo_misses.sh DIR
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# = 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
source scripts/photo_probe.sh
drawn=build/photo/drawn
rm -rf "$drawn"
mkdir -p "$drawn"
python3 - "$probe" "$1" "$drawn" build/photo-misses.png <<'PYTHON'
import json, os, subprocess, sys
import cv2
import numpy as np
probe, directory, drawn, sheet = sys.argv[1:]
labels = [json.loads(l) for l in open(os.path.join(directory, "labels.jsonl")) if l.strip()]
paths = [os.path.join(directory, l["file"]) for l in labels]
out = subprocess.run([probe, "--draw", drawn] + paths, check=True, capture_output=True, text=True)
tiles = []
for label, line in zip(labels, out.stdout.splitlines()):
    record = json.loads(line)
    readings = record["readings"]
    if readings and abs(readings[0]["ohms"] - label["ohms"]) <= 1e-6 * label["ohms"]:
        continue
    picture = cv2.imread(os.path.join(drawn, os.path.basename(label["file"]) + ".png"))
    if picture is None:
        picture = cv2.imread(os.path.join(directory, label["file"]))
    tile = np.full((260, 320, 3), 255, np.uint8)
    scale = min(320 / picture.shape[1], 220 / picture.shape[0])
    small = cv2.resize(picture, None, fx=scale, fy=scale, interpolation=cv2.INTER_AREA)
    tile[:small.shape[0], :small.shape[1]] = small
    read = " ".join(readings[0]["colours"]) if readings else record.get("error", "")
    for row, text in enumerate([" ".join(label["bands"]), read]):
        cv2.putText(tile, text, (4, 236 + 16 * row), cv2.FONT_HERSHEY_SIMPLEX, 0.4,
                    (0, 120, 0) if row == 0 else (0, 0, 200), 1, cv2.LINE_AA)
    tiles.append(tile)
columns = 8
while len(tiles) % columns:
    tiles.append(np.full((260, 320, 3), 255, np.uint8))
rows = [np.hstack(tiles[i:i + columns]) for i in range(0, len(tiles), columns)]
cv2.imwrite(sheet, np.vstack(rows) if rows else np.full((10, 10, 3), 255, np.uint8))
print(f"{len(labels)} photos; the misses in {sheet}")
PYTHON
