#!/usr/bin/env bash
# cmake --install puts barvohm-cli beside the window, its manual page where man finds it and its
# shell completions where bash-completion, zsh and fish look for a package's.
# Usage: install_test.sh BUILD_DIRECTORY
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
"$prefix/bin/barvohm-cli" --version >/dev/null || { echo "FAIL: no runnable $prefix/bin/barvohm-cli"; exit 1; }
[ -f "$prefix/share/man/man1/barvohm-cli.1.gz" ] || { echo "FAIL: no manual page in share/man/man1"; exit 1; }
for completion in share/bash-completion/completions/barvohm-cli share/zsh/vendor-completions/_barvohm-cli \
    share/fish/vendor_completions.d/barvohm-cli.fish; do
    [ -f "$prefix/$completion" ] || { echo "FAIL: no $completion"; exit 1; }
done
