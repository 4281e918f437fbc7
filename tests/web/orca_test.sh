#!/usr/bin/env bash
# The page heard through Orca (orca_client.py): the browser in a real window on a
# virtual display of the test's own, under openbox, on a D-Bus session of its own, Orca
# started first, keys sent by xdotool as a student's; what Orca says is read from its
# debug log. Runs of this test and of the desktop's Orca test wait for each other on one
# lock (Orca allows one instance per user). Needs orca, speech-dispatcher, dbus,
# at-spi2-core, Xvfb, openbox and xdotool (scripts/install-deps.sh test) besides the
# browsers.
# Usage: orca_test.sh chromium|firefox PAGE LOG_DIR
set -euo pipefail

browser=${1:?chromium or firefox}
page=${2:?the page}
logs=${3:?folder for the logs}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/orca-session.sh"
[[ -n ${X_SESSION_ON_BUS:-} ]] || orca_session_lock orca_test
orca_session_home "$logs"

source "$here/../../scripts/x-session.sh"
x_session_dbus "$@"
x_session_start orca_test "$logs"
orca_session_speech "$logs"

# GTK's programs, Firefox among them, give their tree once the desktop says assistive
# technology is on.
export GNOME_ACCESSIBILITY=1
/usr/bin/python3 -W ignore::DeprecationWarning "$here/orca_client.py" "$browser" "$page" "$logs"
