#!/usr/bin/env bash
# Runs a window test program as it would run on one of the desktops people use, at 1 or 2 times the
# scale. Only the environment the desktop gives its programs changes; every desktop starts from a
# clean one, so that the desktop of whoever runs the tests does not leak in.
#   Plain             no desktop, no platform theme: Fusion's light palette, offscreen
#   Gnome             XDG_CURRENT_DESKTOP=GNOME on a virtual X display
#   Xfce              XDG_CURRENT_DESKTOP=XFCE on a virtual X display
#   KdeDark           XDG_CURRENT_DESKTOP=KDE with dark colours in its kdeglobals, on a virtual X
#                     display
#   GtkAdwaitaDark    the GTK 3 platform theme with GTK_THEME=Adwaita:dark, on a virtual X display
#   AdwaitaDarkStyle  QT_STYLE_OVERRIDE=Adwaita-Dark, offscreen
# Qt picks the desktop's platform theme only on a real display: offscreen it always takes its own.
# The test learns the desktop's name from BARVOHM_TEST_DESKTOP. Exits 77, which CTest counts as
# skipped, when what the desktop needs is not installed.
# Usage: on_desktop.sh DESKTOP SCALE PROGRAM [ARGUMENT...]
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/fail_loudly.sh"
source "$here/../../scripts/virtual_display.sh"
desktop=$1
scale=$2
shift 2

# Qt's plugin directory comes in QT_PLUGIN_DIRECTORY.
skip_unless_plugin() {
    if [ ! -e "$QT_PLUGIN_DIRECTORY/$1" ]; then
        echo "$QT_PLUGIN_DIRECTORY/$1 is not installed: skipped"
        exit 77
    fi
}

unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_SESSION_VERSION KDE_FULL_SESSION \
    QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME GNOME_DESKTOP_SESSION_ID QT_SCALE_FACTOR \
    QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
config=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config XDG_CACHE_HOME=$config/cache BARVOHM_TEST_DESKTOP=$desktop
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale

display=virtual
case $desktop in
    Plain)
        display=offscreen
        ;;
    Gnome)
        export XDG_CURRENT_DESKTOP=GNOME
        ;;
    Xfce)
        export XDG_CURRENT_DESKTOP=XFCE
        ;;
    KdeDark)
        export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
        # Dark colours as a dark Plasma colour scheme writes them; the tab page and the buttons
        # lighter than the window, as there.
        cat >"$config/kdeglobals" <<'EOF'
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=41,44,48
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=27,30,32
BackgroundAlternate=35,38,41
ForegroundNormal=252,252,252
ForegroundLink=29,153,243
ForegroundVisited=155,89,182

[Colors:Window]
BackgroundNormal=32,35,38
ForegroundNormal=252,252,252
EOF
        ;;
    GtkAdwaitaDark)
        skip_unless_plugin platformthemes/libqgtk3.so
        export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
        ;;
    AdwaitaDarkStyle)
        skip_unless_plugin styles/adwaita.so
        display=offscreen
        export QT_STYLE_OVERRIDE=Adwaita-Dark
        ;;
    *)
        echo "no desktop named $desktop" >&2
        exit 2
        ;;
esac

if [ "$display" = offscreen ]; then
    export QT_QPA_PLATFORM=offscreen
else
    skip_unless_installed Xvfb openbox xprop
    # The window and its lists fit at either scale.
    [ "$scale" = 1 ] || export VIRTUAL_SCREEN=1600x1200x24
    start_virtual_display
    export QT_QPA_PLATFORM=xcb
fi
"$@"
