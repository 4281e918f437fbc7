#!/usr/bin/env bash
# The program started on a Wayland session where Qt's Wayland plugin (Debian's
# qt6-wayland) is not installed, as after an install without recommended packages: it
# must start on the X display (XWayland on a desktop) and say nothing; and where the
# user forces the Wayland platform, it must end with one line that names the package to
# install, not advice to run it under Xvfb. A copy of the program is run with a qt.conf
# beside it that points Qt at a plugin folder holding every plugin of this machine but
# the Wayland platforms. The X display is a virtual one with openbox (scripts/x-session.sh).
# Needs Xvfb, openbox, xdotool, xprop and xwininfo (scripts/install-deps.sh test).
# Usage: platform_plugin_test.sh PROGRAM OUTPUT_DIR QTPATHS (Qt's qtpaths, which names
# the plugin folder)
set -euo pipefail

program=${1:?program to run}
out=${2:?folder for the logs}
qt_plugins=$("${3:?qtpaths program}" --query QT_INSTALL_PLUGINS)

source "$(dirname "$0")/../../scripts/x-session.sh"
x_session_start platform_plugin_test "$out"

fail() {
    echo "platform_plugin_test: $*" >&2
    exit 1
}

copy="$out/without-wayland"
rm -rf "$copy"
mkdir -p "$copy/plugins/platforms"
for folder in "$qt_plugins"/*; do
    [[ $(basename "$folder") == platforms ]] || ln -s "$folder" "$copy/plugins/"
done
for plugin in "$qt_plugins"/platforms/*; do
    [[ $(basename "$plugin") == libqwayland* ]] || ln -s "$plugin" "$copy/plugins/platforms/"
done
ls "$copy/plugins/platforms" | grep -q xcb || fail "no X11 platform plugin in $qt_plugins"
cp "$program" "$copy/cinematica"
printf '[Paths]\nPlugins=%s\n' "$copy/plugins" >"$copy/qt.conf"

# On a Wayland session: the socket named is not there either, which does not matter to
# a program that has no plugin to open it with.
run() {  # log settings...
    local log=$1
    shift
    local status=0
    env XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME WAYLAND_DISPLAY=wayland-none \
        CINEMATICA_EXIT_AFTER_FIRST_PAINT=1 "$@" timeout 30 "$copy/cinematica" \
        >"$out/$log.out" 2>"$out/$log.err" || status=$?
    echo "$status"
}

status=$(run session)
[[ $status == 0 ]] || fail "on a Wayland session without the plugin the program ended with $status: $(cat "$out/session.err")"
[[ ! -s "$out/session.err" && ! -s "$out/session.out" ]] ||
    fail "on a Wayland session without the plugin the program printed: $(cat "$out/session.err" "$out/session.out")"

status=$(run forced QT_QPA_PLATFORM=wayland)
[[ $status == 1 ]] || fail "with the Wayland platform forced and missing the program ended with $status"
err=$(cat "$out/forced.err")
echo "platform_plugin_test: forced: $err"
(($(wc -l <"$out/forced.err") == 1)) || fail "not one line: $err"
[[ $err == *"install qt6-wayland"* ]] || fail "the line does not name qt6-wayland: $err"
[[ $err != *Xvfb* ]] || fail "the line tells to use Xvfb although a display is there: $err"
echo "platform_plugin_test: passed"
