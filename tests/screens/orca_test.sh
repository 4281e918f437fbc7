#!/usr/bin/env bash
# Runs the screen-reader test (orca_client.py) against the built program, twice: Orca
# started first, then the program started first. Each run has a virtual display with
# openbox, a D-Bus session (whose accessibility bus at-spi2-core starts on first use) and
# a home of its own, in which accessibility has never been switched on and
# speech-dispatcher speaks through its dummy module; what Orca says is read from its
# debug log. Runs of this test wait for each other on a lock; where the machine allows,
# the run's Orca has a process namespace of its own, and a stand-in for the user's own
# Orca runs beside it. Needs orca, speech-dispatcher, dbus, at-spi2-core, Xvfb,
# openbox and xdotool (scripts/install-deps.sh test).
# Usage: orca_test.sh PROGRAM LOG_DIR [ORDER]
set -euo pipefail

program=${1:?program to run}
logs=${2:?folder for the logs}
order=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/orca-session.sh"

if [[ -z $order ]]; then
    orca_session_lock orca_test
    # The user's own screen reader may be running beside the test: here a stand-in by its
    # name is, wherever the run's Orca has a namespace of its own.
    if [[ -n ${ORCA_TEST_OWN_PROCESSES:-} ]]; then
        orca_session_stand_in "$logs/stand-in"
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

orca_session_home "$logs"

source "$here/../../scripts/x-session.sh"
x_session_dbus "$@"
x_session_start orca_test "$logs"
touch "$logs/session-started"

orca_session_speech "$logs"

/usr/bin/python3 -W ignore::DeprecationWarning "$here/orca_client.py" "$program" "$logs" "$order"
