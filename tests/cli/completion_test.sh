#!/usr/bin/env bash
# The shell completions of barvohm-cli offer what the program takes: bash's and fish's are asked
# as the shells ask them, zsh's is parsed. Every command that --help lists is offered, and every
# offered command, series and colour name is one the program reads.
# Usage: completion_test.sh PROGRAM COMPLETIONS_DIRECTORY
set -uo pipefail
program=$1
completions=$2
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

listed=$("$program" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 && NF {print $1}' | sort)
[ -n "$listed" ] || fail "--help lists no commands"

# bash_complete WORDS...: what bash offers for the last word of the line.
bash_complete() {
    bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        shift
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        _barvohm_cli
        printf "%s\n" "${COMPREPLY[@]}"' _ "$completions/barvohm-cli.bash" barvohm-cli "$@"
}

offered=$(bash_complete "" | grep -v '^-' | sort)
[ "$offered" = "$listed" ] || fail "bash offers the commands ${offered//$'\n'/ }, --help lists ${listed//$'\n'/ }"
for series in $(bash_complete nearest 1 --series ""); do
    "$program" nearest 1 --series "$series" >/dev/null 2>&1 || fail "bash offers the series $series"
done
[ "$(bash_complete combine 1K --series E1)" = "$(printf 'E12\nE192')" ] ||
    fail "bash completes E1 to $(bash_complete combine 1K --series E1)"
colours=$(bash_complete bands red "" | grep -v '^-')
[ "$(echo "$colours" | wc -l)" -ge 12 ] || fail "bash offers the colours ${colours//$'\n'/ }"
for colour in $colours; do
    refusal=$("$program" bands red red "$colour" gold 2>&1 >/dev/null)
    [[ $refusal == *"is not a colour"* ]] && fail "bash offers the colour $colour"
done
bash_complete value 4K7 --b | grep -qx -- --bands || fail "bash does not complete value's --bands"

if command -v fish >/dev/null; then
    offered=$(fish --no-config -c "source $completions/barvohm-cli.fish; complete -C 'barvohm-cli '" |
        cut -f1 | grep -v '^-' | sort)
    [ "$offered" = "$listed" ] || fail "fish offers the commands ${offered//$'\n'/ }"
    fish --no-config -c "source $completions/barvohm-cli.fish; complete -C 'barvohm-cli nearest 1 --series '" |
        cut -f1 | grep -qx E192 || fail "fish does not offer E192"
    fish --no-config -c "source $completions/barvohm-cli.fish; complete -C 'barvohm-cli bands red '" |
        cut -f1 | grep -qx violet || fail "fish does not offer violet"
else
    fail "fish is not installed"
fi
if command -v zsh >/dev/null; then
    zsh -n "$completions/_barvohm-cli" || fail "zsh cannot parse _barvohm-cli"
    for command in $listed; do
        grep -q "'$command:" "$completions/_barvohm-cli" || fail "zsh does not offer $command"
    done
else
    fail "zsh is not installed"
fi
exit "$status"
