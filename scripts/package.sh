#!/usr/bin/env bash
# Makes the Debian package build/package/barvohm_<version>-<revision>_<architecture>.deb: a
# Release build with Debian's hardening flags, packed by CPack (packaging/CMakeLists.txt), then
# checked by lintian, whose least error or warning fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fail_loudly.sh
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

build=build/package
# The changelog's date: the sources' time, so that the same commit makes the same changelog.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
# The compiler and linker flags a Debian package gets (dpkg-buildflags), with every hardening
# feature, as flags of the build tree rather than the environment, which only its first
# configuration would read.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# No debugging information: the package's program is stripped of it, and it slows the build.
export DEB_CXXFLAGS_MAINT_STRIP=-g
cxx_flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
linker_flags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBARVOHM_TESTS=OFF \
    -DBARVOHM_DEBIAN_PACKAGE=ON -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" >/dev/null
cmake --build "$build" -j2

rm -f "$build"/*.deb
if ! (cd "$build" && cpack -G DEB >cpack.log 2>&1); then
    cat "$build/cpack.log"
    echo "cpack failed" >&2
    exit 1
fi
packages=("$build"/*.deb)
if [ "${#packages[@]}" -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "cpack made ${#packages[@]} packages, not one: ${packages[*]}" >&2
    exit 1
fi
package=${packages[0]}

echo "lintian $package:"
lintian --fail-on error,warning "$package"
echo "lintian: no error, no warning"
echo
dpkg-deb --field "$package" Package Version Architecture Installed-Size Depends
echo "$package: $(du -h --apparent-size "$package" | cut -f1)"
