#!/usr/bin/env bash
# Runs the AT-SPI client test (atspi_client.py) against the built program: on a D-Bus
# session of its own, with a virtual display and openbox, and Qt's accessibility bridge
# on from the start (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), as a screen reader would find
# it on a desktop. The accessibility bus and its registry are started by the session
# bus on first use (at-spi2-core). Needs dbus, at-spi2-core, python3-pyatspi, Xvfb,
# openbox and xdotool (scripts/install-deps.sh test).
# Usage: atspi_test.sh PROGRAM LOG_DIR
set -euo pipefail

program=${1:?program to run}
logs=${2:?folder for the logs}

source "$(dirname "$0")/../../scripts/x-session.sh"
x_session_dbus "$@"
x_session_start atspi_test "$logs"

# Debian's Python, which the python3-pyatspi package installs into.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null ||
    x_session_fail "pyatspi is missing; install it with scripts/install-deps.sh test"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$logs/program.log" 2>&1 &
x_session_track $!
window_named '^Menu Principal$' >/dev/null || x_session_fail "the menu did not appear"

"$python" -W ignore::DeprecationWarning "$(dirname "$0")/atspi_client.py"
