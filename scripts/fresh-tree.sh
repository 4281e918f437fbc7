# Clean Debian 12 trees to chroot into, for scripts/check-fresh.sh, which sources it.
# The clean tree (debootstrap, minbase, with only git and ca-certificates added, as
# after a fresh install and a clone) is made once and kept as a tarball; each check
# gets a fresh copy of it with /proc, /dev and /dev/shm mounted, and whatever still
# runs in a copy is stopped and every mount undone when the script exits.
#
# The caller sets work (the folder of the tarball and the copies), base (the tarball),
# mirror (a Debian mirror), log (where the tools write), start (SECONDS at its start)
# and the functions say and stage. It gets make_base_tree, new_tree TREE and in_tree
# TREE COMMAND..., and the EXIT trap that cleans up.

# Makes the tarball of the clean tree, unless it is there.
make_base_tree() {
    [[ -f "$base" ]] && return 0
    stage "making the clean Debian 12 tree with debootstrap (once; kept as $base)"
    local tmp=$work/base.tmp
    rm -rf --one-file-system "$tmp"
    debootstrap --variant=minbase --include=git,ca-certificates bookworm "$tmp" "$mirror" \
        >>"$log" 2>&1 || { say "debootstrap failed; see $log"; exit 1; }
    # A Debian 12 installed today also follows the point updates and the security
    # archive; the package lists debootstrap left stay as they are.
    cat >"$tmp/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian}/debian-security bookworm-security main
EOF
    rm -rf --one-file-system "$tmp"/var/cache/apt/archives/*.deb
    tar -C "$tmp" -cf "$base.tmp" .
    mv "$base.tmp" "$base"
    rm -rf --one-file-system "$tmp"
}

mounts=()
trees=()

# Stops whatever still runs inside our trees (by process id: those whose root is one
# of them), then unmounts in reverse order of mounting.
cleanup() {
    local status=$? proc tree root i
    for proc in /proc/[0-9]*; do
        root=$(readlink "$proc/root" 2>/dev/null) || continue
        for tree in "${trees[@]}"; do
            if [[ "$root" == "$tree" ]]; then
                kill -KILL "${proc#/proc/}" 2>/dev/null || true
            fi
        done
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
    done
    if ((status != 0)); then
        say "failed after $((SECONDS - start)) s; the log is $log, the trees are in $work"
    else
        # Passed: the trees (a few GB) are not needed to look into anything.
        for tree in "${trees[@]}"; do
            grep -q " $tree/" /proc/self/mounts || rm -rf --one-file-system "$tree"
        done
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_in() {  # mount_in TARGET MOUNT-ARGUMENTS...
    local target=$1
    shift
    mount "$@" "$target"
    mounts+=("$target")
}

# A fresh copy of the clean tree at $1, ready to chroot into.
new_tree() {
    local tree=$1
    if [[ -d "$tree" ]]; then
        if grep -q " $tree/" /proc/self/mounts; then
            say "something is still mounted under $tree; not removing it"
            exit 1
        fi
        rm -rf --one-file-system "$tree"
    fi
    mkdir -p "$tree"
    tar -C "$tree" -xf "$base"
    cp -L /etc/resolv.conf "$tree/etc/resolv.conf"
    # The certificate authorities this machine's administrator added to Debian's (a
    # network whose proxy signs the registry's certificates, for one) are the network's,
    # not this machine's: a fresh machine on the same network has them too, or it would
    # reach no https registry (npm) at all.
    local extra
    for extra in /usr/local/share/ca-certificates/*.crt; do
        [[ -f $extra ]] || continue
        mkdir -p "$tree/usr/local/share/ca-certificates"
        cp -L "$extra" "$tree/usr/local/share/ca-certificates/"
    done
    if compgen -G "$tree/usr/local/share/ca-certificates/*.crt" >/dev/null; then
        chroot "$tree" update-ca-certificates >>"$log" 2>&1
    fi
    mount_in "$tree/proc" -t proc proc
    mount_in "$tree/dev" --bind /dev
    mount_in "$tree/dev/pts" --bind /dev/pts
    mount_in "$tree/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev shm
    trees+=("$tree")
}

# Runs a command as root inside a tree, with a login-like environment and nothing of
# this shell's.
in_tree() {
    local tree=$1
    shift
    chroot "$tree" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
