#!/usr/bin/env bash
# The notices of the Windows release folder, made by scripts/windows_notices.sh from files as
# scripts/windows.sh copies them: Qt's files (stand-ins in a Qt prefix of the test's own, with the
# host Qt's Debian copyright record and changelog as its source) and the MinGW run-time's DLLs from
# their Debian packages. Each gets its licence and copyright text; Qt's notice names its files,
# its Debian source version and where to fetch that source; a file of no known origin fails.
# Skipped (77) without MinGW-w64's run-time.
set -euo pipefail
repository=$(cd "$(dirname "$0")/../.." && pwd)
source "$repository/scripts/fail_loudly.sh"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll 2>/dev/null)")
winpthread=/usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll
if [ ! -f "$runtime/libstdc++-6.dll" ] || [ ! -f "$winpthread" ]; then
    echo "Skipped: MinGW-w64's run-time is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

qt=$work/qt
mkdir -p "$qt/bin" "$qt/plugins/platforms" "$qt/source/debian" "$work/release"
touch "$qt/bin/Qt6Core.dll" "$qt/plugins/platforms/qwindows.dll"
cp /usr/share/doc/libqt6core6/copyright "$qt/source/debian/copyright"
zcat /usr/share/doc/libqt6core6/changelog.Debian.gz >"$qt/source/debian/changelog"
qt_version=$(dpkg-query --show --showformat='${source:Version}' libqt6core6)

"$repository/scripts/windows_notices.sh" "$work/release" "$qt" "$qt/source" \
    "$qt/plugins/platforms/qwindows.dll" "$qt/bin/Qt6Core.dll" "$runtime/libstdc++-6.dll" \
    "$runtime/libgcc_s_seh-1.dll" "$winpthread"
notices=$work/release/licences

cmp -s "$repository/LICENSE" "$notices/barvohm.txt" || fail "barvohm.txt is not LICENSE"
# NOTICE_FILE TEXT...: each text is in the notice.
expect_texts() {
    local notice=$notices/$1
    shift
    local text
    [ -f "$notice" ] || { fail "no $notice"; return; }
    for text in "$@"; do
        grep -qF -- "$text" "$notice" || fail "$(basename "$notice") does not say \"$text\""
    done
}
expect_texts qt.txt "Qt ${qt_version%%+*}" "Qt6Core.dll" "qwindows.dll" \
    "qt6-base, version $qt_version" "apt-get source qt6-base=$qt_version" \
    "https://snapshot.debian.org/package/qt6-base/$qt_version/"
cmp -s /usr/share/doc/libqt6core6/copyright "$notices/qt6-base-copyright.txt" ||
    fail "qt6-base-copyright.txt is not Debian's record for Qt"
expect_texts LGPL-3.0.txt "GNU LESSER GENERAL PUBLIC LICENSE" "Version 3, 29 June 2007"
expect_texts GPL-3.0.txt "GNU GENERAL PUBLIC LICENSE" "Version 3, 29 June 2007"
for dll in "$runtime/libstdc++-6.dll" "$runtime/libgcc_s_seh-1.dll"; do
    package=$(dpkg-query --search "$dll" | cut -d: -f1)
    expect_texts "$package.txt" "GCC RUNTIME LIBRARY EXCEPTION"
done
expect_texts "$(dpkg-query --search "$winpthread" | cut -d: -f1).txt" \
    "mingw-w64-libraries/winpthreads"

# Nothing of unknown origin leaves without a notice.
touch "$work/stray.dll"
if errors=$("$repository/scripts/windows_notices.sh" "$work/release" "$qt" "$qt/source" \
    "$work/stray.dll" 2>&1); then
    fail "a file of no known origin was let through"
else
    grep -qF "No notice known for $work/stray.dll" <<<"$errors" ||
        fail "the refusal does not name the file: $errors"
fi

[ "$status" = 0 ] && echo "PASS"
exit "$status"
