#!/usr/bin/env bash
# cmake --install puts barvohm-cli beside the window and its manual page where man finds it.
# Usage: install_test.sh BUILD_DIRECTORY
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
"$prefix/bin/barvohm-cli" --version >/dev/null || { echo "FAIL: no runnable $prefix/bin/barvohm-cli"; exit 1; }
[ -f "$prefix/share/man/man1/barvohm-cli.1.gz" ] || { echo "FAIL: no manual page in share/man/man1"; exit 1; }
