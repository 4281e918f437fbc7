#!/usr/bin/env bash
# The page's accessibility tree as the browser gives it to assistive technology: the
# browser runs with its window on a virtual display of this test's own, under openbox,
# on a D-Bus session whose accessibility bus (at-spi2-core) an AT-SPI client reads
# (page_atspi.py, driven by accessibility_test.js). A headless browser gives the desktop
# no tree, so the window is a real one. Needs Xvfb, openbox, dbus, at-spi2-core and
# python3-pyatspi (scripts/install-deps.sh test) besides the browsers.
# Usage: accessibility_test.sh chromium|firefox PAGE LOG_DIR
set -euo pipefail

browser=${1:?chromium or firefox}
page=${2:?the page}
logs=${3:?folder for the logs}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../../scripts/x-session.sh"
x_session_dbus "$@"
x_session_start accessibility_test "$logs"

python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null ||
    x_session_fail "pyatspi is missing; install it with scripts/install-deps.sh test"
# The bus and its registry up before the browser looks for them; GTK's programs, Firefox
# among them, give their tree once the desktop says assistive technology is on.
"$python" -W ignore::DeprecationWarning -c 'import pyatspi; pyatspi.Registry.getDesktop(0)'
export GNOME_ACCESSIBILITY=1

node "$here/accessibility_test.js" "$browser" "$page"
