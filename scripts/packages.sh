# Installs the Debian packages given as arguments when any is missing: as root with apt-get,
# otherwise it prints the line to run and fails. With BARVOHM_NO_INSTALL set (the tests set it),
# it never installs: it prints the line and fails.
# The package lists below are for the scripts that source this file.
# shellcheck disable=SC2034
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ] || [ -n "${BARVOHM_NO_INSTALL:-}" ]; then
        echo "Missing packages; run: sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}" >&2
    apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Everything the build needs.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core
    libcli11-dev nlohmann-json3-dev libopencv-dev)
# What scripts/make-icons.sh needs to draw the icon images.
ICON_PACKAGES=(librsvg2-bin icoutils)
# What running the program on a virtual display of its own needs (smoke test, screenshot).
VIRTUAL_DISPLAY_PACKAGES=(xvfb openbox xdotool x11-utils imagemagick)
# What scripts/package.sh needs before the build dependencies, which it takes from debian/control:
# dpkg-buildpackage and debhelper, lintian, and hardening-check from devscripts.
PACKAGE_PACKAGES=(dpkg-dev debhelper lintian devscripts)
# The desktops the window's tests run under, beside the virtual display: the GTK 3 platform
# theme, the Adwaita styles, and Qt's own Czech texts, which the program loads.
DESKTOP_PACKAGES=(qt6-gtk-platformtheme adwaita-qt6 qt6-translations-l10n)
# What the tests need beyond the build: the package's install test also needs the icon theme
# and its cache, and man; the notification icon's test a session bus of its own, and dbus-launch,
# which a program that reaches for an unnamed bus would start; the screen reader's test the
# AT-SPI bus and its Python client; the Wayland test a compositor and Qt's Wayland platform; the
# scripts' check shellcheck; the shell completion test bash-completion, zsh and fish; ccache, through
# which the test command's second package build takes the first one's objects.
TEST_PACKAGES=(ccache libgtest-dev "${VIRTUAL_DISPLAY_PACKAGES[@]}" trayer dbus-x11 at-spi2-core
    python3-pyatspi weston qt6-wayland "${ICON_PACKAGES[@]}"
    binutils-mingw-w64-i686 desktop-file-utils appstream "${PACKAGE_PACKAGES[@]}"
    hicolor-icon-theme gtk-update-icon-cache man-db python3-jsonschema groff-base locales
    dbus-daemon dbus-session-bus-common shellcheck "${DESKTOP_PACKAGES[@]}" bash-completion zsh
    fish)
# What the photo reader's scripts (scripts/photo_*.sh) need beyond the build.
PHOTO_PACKAGES=(python3-numpy python3-opencv)
# What scripts/bench.sh needs beyond the build.
BENCH_PACKAGES=(libbenchmark-dev xvfb valgrind)
# What scripts/fuzz.sh needs beyond the build: clang with its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# What scripts/windows.sh needs beyond the build: the MinGW-w64 cross compiler (its POSIX threads
# variant), the source of Debian's Qt with the host Qt's tools, GoogleTest's source, Wine for the
# tests, zip for the release and unzip for its test, and the virtual display for its checks.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev qt6-base-dev
    qt6-base-dev-tools googletest wine64 zip unzip "${VIRTUAL_DISPLAY_PACKAGES[@]}")
