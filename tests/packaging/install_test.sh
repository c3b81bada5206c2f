#!/usr/bin/env bash
# The Debian package on this machine, as a user gets it: apt-get installs it; each installed
# program's --version prints the package's version; /usr/bin/barvohm shows its window on a virtual
# display; the installed desktop entry and AppStream description pass their validators; the icon
# theme cache knows the icon and man finds the manual page. apt-get purge then takes it away and
# the machine is as it was: the same packages in the same states, none of the package's files or
# folders left, the same icon cache. Needs root (skipped with status 77 otherwise), and refuses to
# run when the package is already installed.
# Usage: install_test.sh PACKAGE_FILE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/fail_loudly.sh"
if [ "$#" -ne 1 ] || [ ! -f "$1" ]; then
    echo "Usage: install_test.sh PACKAGE_FILE; given: $*" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "Skipped: installing the package with apt-get needs root"
    exit 77
fi
for tool in Xvfb openbox xdotool desktop-file-validate appstreamcli gtk-update-icon-cache man; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done
source "$here/../../scripts/virtual_display.sh"

deb=$(realpath "$1")
name=$(dpkg-deb --field "$deb" Package)
version=$(dpkg-deb --field "$deb" Version)
upstream_version=${version%-*}
state=$(dpkg-query --show --showformat='${db:Status-Status}' "$name" 2>/dev/null) || true
if [ -n "$state" ] && [ "$state" != not-installed ]; then
    echo "FAIL: $name is on this machine already ($state); the test would replace it and then" \
        "remove it. Remove it first: apt-get purge $name"
    exit 1
fi

status=0
passed=0
failed=0
fail() {
    echo "FAIL: $*"
    status=1
    failed=$((failed + 1))
}
pass() {
    echo "ok: $*"
    passed=$((passed + 1))
}

# What the machine holds that installing and purging may change.
packages_state() {
    dpkg-query --show --showformat='${Package}:${Architecture} ${Version} ${db:Status-Abbrev}\n' |
        sort
    # Which packages apt installed only as another's dependency.
    echo "automatic-marks $(md5sum </var/lib/apt/extended_states 2>/dev/null | cut -d' ' -f1)"
}
icon_cache=/usr/share/icons/hicolor/icon-theme.cache
cache_state() {
    if [ -f "$icon_cache" ]; then md5sum "$icon_cache"; else echo "no $icon_cache"; fi
}
# The package's paths, absolute, folders with a trailing slash, and whether each is there.
mapfile -t package_paths < <(dpkg-deb --fsys-tarfile "$deb" | tar --list | sed 's|^\./|/|' |
    grep -v '^/$')
paths_state() {
    local path
    for path in "${package_paths[@]}"; do
        if [ -e "$path" ]; then echo "there: $path"; else echo "absent: $path"; fi
    done
}

packages_before=$(packages_state)
paths_before=$(paths_state)
cache_before=$(cache_state)
archives_before=$(ls /var/cache/apt/archives)

# apt's own user reads the package file: a folder of the test's own that it may enter.
work=$(mktemp -d)
chmod 755 "$work"
cp "$deb" "$work/"
chmod 644 "$work/$(basename "$deb")"
added_packages=()
purged=1
# Whatever happened, the package and what apt added for it go again. Called by the trap.
# shellcheck disable=SC2317
clean_up() {
    stop_virtual_display
    if [ "$purged" = 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$name" "${added_packages[@]}" \
            >"$work/purge.log" 2>&1 || { echo "FAIL: apt-get purge:"; cat "$work/purge.log"; }
    fi
    local archive
    comm -13 <(echo "$archives_before") <(ls /var/cache/apt/archives) |
        while read -r archive; do rm -f "/var/cache/apt/archives/$archive"; done
    rm -rf "$work"
}
trap clean_up EXIT

purged=0
if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "$work/$(basename "$deb")" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: apt-get install ./$(basename "$deb")"
    exit 1
fi
mapfile -t added_packages < <(comm -13 <(echo "$packages_before" | cut -d' ' -f1 | sort -u) \
    <(packages_state | cut -d' ' -f1 | sort -u) | grep -v "^$name:\|^automatic-marks$" || true)
pass "apt-get installed $name $version${added_packages[*]:+ and ${added_packages[*]}}"

# Each program answers --version with the package's version, without a display.
for program in $(printf '%s\n' "${package_paths[@]}" | grep '^/usr/bin/[^/]\+$'); do
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version 2>&1 | head -n 1) || true
    if [ "${answer##* }" = "$upstream_version" ]; then
        pass "$program --version: $answer"
    else
        fail "$program --version printed \"$answer\", not version $upstream_version"
    fi
done

# The installed program shows its window and Alt+F4 ends it.
start_virtual_display
if start_program /usr/bin/barvohm; then
    pass "/usr/bin/barvohm shows its window \"$WINDOW_CAPTION\""
    close_with_alt_f4
    [ "$PROGRAM_STATUS" = 0 ] || fail "after Alt+F4 /usr/bin/barvohm ended with status $PROGRAM_STATUS"
else
    fail "/usr/bin/barvohm did not show its window"
fi
stop_virtual_display

for entry in $(printf '%s\n' "${package_paths[@]}" | grep '^/usr/share/applications/.*\.desktop$'); do
    if remarks=$(desktop-file-validate "$entry" 2>&1) && [ -z "$remarks" ]; then
        pass "desktop-file-validate $entry"
    else
        fail "desktop-file-validate $entry: $remarks"
    fi
    icon=$(sed -n 's/^Icon=//p' "$entry")
    if gtk-update-icon-cache --validate /usr/share/icons/hicolor >/dev/null 2>&1 &&
        grep -qaF "$icon" "$icon_cache"; then
        pass "the icon theme cache $icon_cache knows the icon $icon"
    else
        fail "the icon theme cache $icon_cache does not know the icon $icon"
    fi
done
for metainfo in $(printf '%s\n' "${package_paths[@]}" | grep '^/usr/share/metainfo/.*\.xml$'); do
    if "$here/../resources/appstream_check.sh" "$metainfo" >"$work/appstream.log" 2>&1; then
        pass "appstreamcli validate $metainfo"
    else
        fail "appstreamcli validate $metainfo:"
        cat "$work/appstream.log"
    fi
done

for page in $(printf '%s\n' "${package_paths[@]}" | grep '^/usr/share/man/man1/.*\.1\.gz$'); do
    command=$(basename "$page" .1.gz)
    found=$(man -w "$command" 2>&1) || true
    shown=$(MANWIDTH=80 man -P cat "$command" 2>&1) || true
    if [ "$found" = "$page" ] && grep -q "^NAME" <<<"$shown"; then
        pass "man $command shows $page"
    else
        fail "man $command: $found; $(head -n 3 <<<"$shown")"
    fi
done

if DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$name" "${added_packages[@]}" \
    >"$work/purge.log" 2>&1; then
    purged=1
    pass "apt-get purge $name${added_packages[*]:+ ${added_packages[*]}}"
else
    cat "$work/purge.log"
    fail "apt-get purge $name"
fi
if [ "$purged" = 1 ]; then
    if [ "$(paths_state)" = "$paths_before" ]; then
        pass "none of the package's ${#package_paths[@]} files and folders is left"
    else
        fail "the package's files and folders are not as before:"
        diff <(echo "$paths_before") <(paths_state) || true
    fi
    if [ "$(packages_state)" = "$packages_before" ]; then
        pass "the same packages in the same states as before"
    else
        fail "the installed packages differ from before:"
        diff <(echo "$packages_before") <(packages_state) || true
    fi
    if [ "$(cache_state)" = "$cache_before" ]; then
        pass "the icon theme cache is as before"
    else
        fail "the icon theme cache is not as before: $(cache_state), was $cache_before"
    fi
fi
echo "install test: $passed passed, $failed failed"
exit "$status"
