# The desktops people use, as the window's tests and pictures meet them. To be sourced.
#   Plain             no desktop, no platform theme
#   Gnome             XDG_CURRENT_DESKTOP=GNOME
#   Xfce              XDG_CURRENT_DESKTOP=XFCE
#   KdeDark           XDG_CURRENT_DESKTOP=KDE with dark colours in its kdeglobals
#   GtkAdwaitaDark    the GTK 3 platform theme with GTK_THEME=Adwaita:dark
#   AdwaitaDarkStyle  QT_STYLE_OVERRIDE=Adwaita-Dark
# The names and DESKTOP_NEEDS_DISPLAY are for the scripts that source this file.
# shellcheck disable=SC2034
DESKTOPS=(Plain Gnome Xfce KdeDark GtkAdwaitaDark AdwaitaDarkStyle)

# Exports the environment that the desktop $1 gives its programs, starting from a clean one so
# that the desktop of whoever runs this does not leak in; its settings go to the directory $2,
# which becomes XDG_CONFIG_HOME. Sets DESKTOP_NEEDS_DISPLAY to yes when Qt honours the desktop
# only on a real display (offscreen, Qt always takes its own platform theme), else to no.
# Fails, saying why: with 1 when what the desktop needs is not installed, with 2 when there is no
# such desktop.
use_desktop() {
    local desktop=$1 config=$2
    unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_SESSION_VERSION \
        KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME
    export XDG_CONFIG_HOME=$config XDG_CACHE_HOME=$config/cache
    DESKTOP_NEEDS_DISPLAY=yes
    case $desktop in
        Plain)
            DESKTOP_NEEDS_DISPLAY=no
            ;;
        Gnome)
            export XDG_CURRENT_DESKTOP=GNOME
            ;;
        Xfce)
            export XDG_CURRENT_DESKTOP=XFCE
            ;;
        KdeDark)
            export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
            # Dark colours as a dark Plasma colour scheme writes them, the buttons and with them
            # the tab page lighter than the window.
            cat >"$config/kdeglobals" <<'COLOURS'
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
COLOURS
            ;;
        GtkAdwaitaDark)
            qt_plugin_installed platformthemes/libqgtk3.so || return 1
            export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
            ;;
        AdwaitaDarkStyle)
            qt_plugin_installed styles/adwaita.so || return 1
            DESKTOP_NEEDS_DISPLAY=no
            export QT_STYLE_OVERRIDE=Adwaita-Dark
            ;;
        *)
            echo "no desktop named $desktop" >&2
            return 2
            ;;
    esac
}

qt_plugin_installed() {
    local plugin
    plugin=$(qtpaths6 --query QT_INSTALL_PLUGINS)/$1
    [ -e "$plugin" ] && return 0
    echo "$plugin is not installed" >&2
    return 1
}
