#!/usr/bin/env bash
# The desktop entry and the AppStream description pass their validators without a remark
# (appstream_check.sh tells the one the description keeps), and agree with each other.
# Usage: desktop_files_test.sh DESKTOP_ENTRY METAINFO
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
status=0

remarks=$(desktop-file-validate "$1" 2>&1) || status=1
[ -z "$remarks" ] || { echo "$remarks"; status=1; }

"$(dirname "$0")/appstream_check.sh" "$2" || status=1

# What the validators leave to us: the description launches the entry by its file's name, names
# both programs, and shows the README's pictures, each from the project's site, where docs/ is
# published as it is here.
python3 - "$1" "$2" "$(dirname "$0")/../.." <<'PYTHON' || status=1
import os, sys
import xml.etree.ElementTree as ET
entry, metainfo, repository = sys.argv[1:]
component = ET.parse(metainfo).getroot()
problems = []
if component.findtext("launchable[@type='desktop-id']") != os.path.basename(entry):
    problems.append("the launchable is not " + os.path.basename(entry))
if component.findtext("id") + ".desktop" != os.path.basename(entry):
    problems.append("the desktop entry is not named after the id")
binaries = sorted(b.text for b in component.iterfind("provides/binary"))
if binaries != ["barvohm", "barvohm-cli"]:
    problems.append("provides " + " ".join(binaries))
homepage = component.findtext("url[@type='homepage']")
images = [i.text for i in component.iterfind("screenshots/screenshot/image")]
readme = open(os.path.join(repository, "README.md"), encoding="utf-8").read()
if not images:
    problems.append("no screenshot")
for image in images:
    picture = image[len(homepage):] if image.startswith(homepage) else None
    if picture is None or not os.path.isfile(os.path.join(repository, picture)):
        problems.append(image + " is not a picture of docs/ on " + homepage)
    elif "(" + picture + ")" not in readme:
        problems.append(picture + " is not one of the README's pictures")
if not component.findall("releases/release[@version][@date]"):
    problems.append("no release with version and date")
for problem in problems:
    print("FAIL:", metainfo + ":", problem)
sys.exit(1 if problems else 0)
PYTHON
exit "$status"
