#!/usr/bin/env bash
# Writes into the Windows release folder the notices that its files owe, in licences/:
#   barvohm.txt                Barvohm's own licence (LICENSE);
#   qt.txt                     which files are Qt's, the Debian source package of Qt they were built
#                              from and where to get it;
#   qt6-base-copyright.txt     Debian's record of Qt's copyright holders and licences, the parts of
#                              other authors inside Qt among them;
#   LGPL-3.0.txt, GPL-3.0.txt  the licence Qt is taken under and the licence it adds to;
#   PACKAGE.txt                for each other file, the copyright record of the Debian package it
#                              came from (the MinGW run-time's).
# A file of no known origin fails the script: nothing is shipped without its notice.
# Usage: windows_notices.sh RELEASE_FOLDER QT_PREFIX QT_SOURCE FILE...
#   QT_PREFIX: where the cross-built Qt is installed; QT_SOURCE: Debian's unpacked source of it;
#   FILE: each file copied into the release folder, as it was copied (Barvohm's own not among them).
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
source "$repository/scripts/fail_loudly.sh"
if [ "$#" -lt 4 ]; then
    echo "Usage: windows_notices.sh RELEASE_FOLDER QT_PREFIX QT_SOURCE FILE..." >&2
    exit 2
fi
release=$1
qt_prefix=$(realpath "$2")
qt_source=$3
shift 3

notices=$release/licences
mkdir -p "$notices"
cp "$repository/LICENSE" "$notices/barvohm.txt"

# The Debian package a file came from: its path as given, or the file it links to.
debian_package() {
    local path
    for path in "$1" "$(realpath "$1")"; do
        dpkg-query --search "$path" 2>/dev/null | head -n 1 | cut -d: -f1 && return 0
    done
    return 1
}

qt_files=()
for file in "$@"; do
    if [[ $(realpath "$file") == "$qt_prefix"/* ]]; then
        qt_files+=("$(basename "$file")")
    elif package=$(debian_package "$file"); then
        cp "$(realpath "/usr/share/doc/$package/copyright")" "$notices/$package.txt"
    else
        echo "No notice known for $file: neither Qt's nor from a Debian package" >&2
        exit 1
    fi
done
[ "${#qt_files[@]}" -eq 0 ] && exit 0

debian_version=$(dpkg-parsechangelog --file "$qt_source/debian/changelog" --show-field Version)
upstream_version=${debian_version%%+*}
upstream_version=${upstream_version%-*}
cp "$qt_source/debian/copyright" "$notices/qt6-base-copyright.txt"
cp /usr/share/common-licenses/LGPL-3 "$notices/LGPL-3.0.txt"
cp /usr/share/common-licenses/GPL-3 "$notices/GPL-3.0.txt"
{
    echo "Qt $upstream_version"
    echo
    echo "These files of this folder are Qt's: ${qt_files[*]}."
    echo "They were built for Windows with MinGW-w64, unchanged, from Debian's source package"
    echo "qt6-base, version $debian_version (scripts/windows_qt.sh in Barvohm's source says how)."
    echo "Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0.txt), which"
    echo "adds to the GNU General Public License version 3 (GPL-3.0.txt). qt6-base-copyright.txt"
    echo "names Qt's copyright holders and those of the code of others inside it, with their"
    echo "licences. You may replace these files with your own build of Qt $upstream_version."
    echo
    echo "Qt's source, as it was built:"
    echo "  apt-get source qt6-base=$debian_version     (on Debian, with deb-src entries)"
    echo "  https://snapshot.debian.org/package/qt6-base/$debian_version/"
} >"$notices/qt.txt"
