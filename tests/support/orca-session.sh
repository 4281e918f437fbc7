# Sourced by the screen-reader tests (tests/screens/orca_test.sh, tests/web/orca_test.sh):
# the lock that lets one Orca of these tests run at a time, and a home of the run's own
# in which speech-dispatcher speaks through its dummy module. What Orca says is read
# from its debug log (orca_session.py, beside this file).
#
#   orca_session_lock NAME      waits for the lock; ORCA_TEST_LOCK_FD hands it on to the
#                               run's Orca. Where the run's Orca can have a process
#                               namespace of its own, ORCA_TEST_OWN_PROCESSES=1 says so;
#                               elsewhere it waits for any Orca of this user to end
#   orca_session_stand_in DIR   while the calling script runs, a process by Orca's name
#                               for this user, as a user's own screen reader would be
#   orca_session_home LOG_DIR   HOME and the XDG folders in LOG_DIR/home (made afresh
#                               before the script runs again on its bus)
#   orca_session_speech LOG_DIR speech-dispatcher's dummy module, its log in LOG_DIR

orca_session_lock() {
    local name=$1
    command -v orca >/dev/null ||
        { echo "$name: orca is missing; install it with scripts/install-deps.sh test" >&2; exit 1; }
    # Each run's Orca holds the lock too (orca_session.py hands it on), so the lock is
    # free only once no Orca of these tests is left. Orca allows one instance per user on
    # a machine.
    exec {orca_session_lock_fd}>/tmp/cinematica-orca-test.lock
    flock -w 900 "$orca_session_lock_fd" ||
        { echo "$name: another Orca test held the lock too long" >&2; exit 1; }
    export ORCA_TEST_LOCK_FD=$orca_session_lock_fd
    # Orca will not start while it sees another Orca of the same user, such as the user's
    # own screen reader. In a user and process namespace of its own, with a /proc of its
    # own, it sees none; a machine that allows no such namespace (or a chroot, where the
    # kernel refuses one) waits for the other Orcas to end instead.
    if unshare --user --map-current-user --pid --fork --mount-proc true 2>/dev/null; then
        export ORCA_TEST_OWN_PROCESSES=1
        return
    fi
    for _ in $(seq 60); do
        pgrep -u "$(id -u)" -x orca >/dev/null || break
        sleep 1
    done
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "$name: another Orca runs for this user; Orca would not start beside it" >&2
        exit 1
    fi
}

orca_session_stand_in() {
    local dir=$1
    mkdir -p "$dir"
    cp "$(command -v sleep)" "$dir/orca"
    "$dir/orca" 3600 &
    orca_session_stand_in_pid=$!
    trap 'kill "$orca_session_stand_in_pid" 2>/dev/null' EXIT
}

# A home of the run's own, also for the services the session bus starts; the desktop
# settings (among them the accessibility switch that Orca turns on) are kept in memory,
# so nothing is written to the user's own.
orca_session_home() {
    local logs=$1
    if [[ -z ${X_SESSION_ON_BUS:-} ]]; then
        rm -rf "$logs"
        mkdir -p "$logs/home"
    fi
    export HOME=$logs/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    export GSETTINGS_BACKEND=memory
    unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
}

orca_session_speech() {
    local logs=$1
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LogDir "$logs/speech-dispatcher"
CONF
}
