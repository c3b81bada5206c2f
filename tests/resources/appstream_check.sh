#!/usr/bin/env bash
# An AppStream description passes appstreamcli validate --pedantic without a remark but one: the
# hint that the id org.barvohm.Barvohm has capitals, which it keeps, as the name that the desktop
# entry, the window and the software centres already know it by.
# Usage: appstream_check.sh METAINFO
set -euo pipefail
report=$(appstreamcli validate --no-net --pedantic "$1" 2>&1) || { echo "$report"; exit 1; }
remarks=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v ': cid-contains-uppercase-letter ' || true)
if [ -n "$remarks" ]; then
    echo "appstreamcli validate --pedantic $1:"
    echo "$remarks"
    exit 1
fi
