#!/usr/bin/env bash
# The desktop entry and the AppStream description pass their validators without a remark.
# Usage: desktop_files_test.sh DESKTOP_ENTRY METAINFO
set -euo pipefail
source "$(dirname "$0")/../../scripts/fail_loudly.sh"
status=0

remarks=$(desktop-file-validate "$1" 2>&1) || status=1
[ -z "$remarks" ] || { echo "$remarks"; status=1; }

appstreamcli validate --no-net --strict "$2" || status=1
exit "$status"
