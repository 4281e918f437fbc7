#!/usr/bin/env bash
# Runs the screen-reader test (orca_client.py) against the built program, twice: Orca
# started first, then the program started first. Each run has a virtual display with
# openbox, a D-Bus session (whose accessibility bus at-spi2-core starts on first use) and
# a home of its own, in which accessibility has never been switched on and
# speech-dispatcher speaks through its dummy module; what Orca says is read from its
# debug log. Orca allows one instance per user on a machine, so runs of this test wait
# for each other on a lock. Needs orca, speech-dispatcher, dbus, at-spi2-core, Xvfb,
# openbox and xdotool (scripts/install-deps.sh test).
# Usage: orca_test.sh PROGRAM LOG_DIR [ORDER]
set -euo pipefail

program=${1:?program to run}
logs=${2:?folder for the logs}
order=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

if [[ -z $order ]]; then
    command -v orca >/dev/null ||
        { echo "orca_test: orca is missing; install it with scripts/install-deps.sh test" >&2; exit 1; }
    # Each run's Orca holds the lock too (orca_client.py hands it on), so the lock is
    # free only once no Orca of these tests is left.
    exec {lock}>/tmp/cinematica-orca-test.lock
    flock -w 900 "$lock" || { echo "orca_test: another Orca test held the lock too long" >&2; exit 1; }
    export ORCA_TEST_LOCK_FD=$lock
    for _ in $(seq 60); do
        pgrep -u "$(id -u)" -x orca >/dev/null || break
        sleep 1
    done
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "orca_test: another Orca runs for this user; Orca would not start beside it" >&2
        exit 1
    fi
    status=0
    for order in orca-first program-first; do
        echo "== $order"
        if ! "$0" "$program" "$logs/$order" "$order"; then
            # A display that could not be had (Xvfb beside many others on a loaded
            # machine) is tried once more; a run that got as far as the program fails.
            if [[ -e $logs/$order/session-started ]] ||
                ! { echo "== $order, once more"; "$0" "$program" "$logs/$order" "$order"; }; then
                status=1
            fi
        fi
    done
    exit $status
fi

# A home of the run's own, also for the services the session bus starts; the desktop
# settings (among them the accessibility switch that Orca turns on) are kept in memory,
# so nothing is written to the user's own.
if [[ -z ${X_SESSION_ON_BUS:-} ]]; then
    rm -rf "$logs"
    mkdir -p "$logs/home"
fi
export HOME=$logs/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export GSETTINGS_BACKEND=memory
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON

source "$here/../../scripts/x-session.sh"
x_session_dbus "$@"
x_session_start orca_test "$logs"
touch "$logs/session-started"

mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LogDir "$logs/speech-dispatcher"
CONF

/usr/bin/python3 -W ignore::DeprecationWarning "$here/orca_client.py" "$program" "$logs" "$order"
