#!/usr/bin/env bash
# The project on a machine that has never seen it: a clean Debian 12 (debootstrap,
# minbase, with only git and ca-certificates added, as after a fresh install and a
# clone). In one copy of that tree it clones the current commit, runs the README's
# prerequisite line and `make test` as root, then `make package`; the package is then
# installed with apt into a second, pristine copy, where the installed program is
# started under Xvfb until its menu is painted.
#
# The clean tree is made once and kept as a tarball under build/fresh/; delete it to
# make a new one. The trees, their mounts and their clean-up are scripts/fresh-tree.sh's;
# this script holds the checks. Needs root (debootstrap, chroot, mounts); runs in a mount
# namespace of its own, so nothing it mounts is seen outside, and unmounts all on exit
# anyway.
# Only committed work is checked: the clone is of HEAD.
# Usage: scripts/check-fresh.sh        (JOBS=N for the build inside, 6 by default)
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd -P)
work=$src/build/fresh
base=$work/debian12-minbase.tar
mirror=${FRESH_MIRROR:-http://deb.debian.org/debian}
jobs=${JOBS:-6}
log=$work/check-fresh.log

say() { echo "check-fresh: $*" >&2; }

if [[ $(id -u) -ne 0 ]]; then
    say "needs root for debootstrap, chroot and mounts; run: sudo make check-fresh"
    exit 1
fi

# Everything below runs in a private mount namespace: the chroots' /proc, /dev and
# /dev/shm vanish with it even if this script is killed before its trap runs. It also
# runs in a process namespace of its own, as a machine of its own would: the trees see
# only their own processes (Orca, for one, will not start while it sees another Orca of
# the same user, such as a test of this project running on this machine meanwhile), and
# whatever is left running inside ends with the script.
if [[ -z "${CHECK_FRESH_UNSHARED:-}" ]]; then
    "$src/scripts/install-deps.sh" fresh
    export CHECK_FRESH_UNSHARED=1
    exec unshare --mount --propagation private --pid --fork --mount-proc "$0" "$@"
fi

start=$SECONDS
stage() { say "[$((SECONDS - start)) s] $*"; }

commit=$(git -C "$src" rev-parse HEAD)
if [[ -n "$(git -C "$src" status --porcelain --untracked-files=no)" ]]; then
    say "note: uncommitted changes are not checked; the clone is of $commit"
fi

mkdir -p "$work"
: >"$log"

# --- the clean tree, made once, and copies of it to chroot into ---------------------
# shellcheck source=scripts/fresh-tree.sh
source "$src/scripts/fresh-tree.sh"
make_base_tree

# The prerequisite line as the README gives it, in its form for root.
prereq=$(sed -n 's/^    sudo \(apt install [^#]*\).*/\1/p' "$src/README.md" | head -1)
prereq=${prereq%"${prereq##*[![:space:]]}"}
if [[ -z "$prereq" ]]; then
    say "the README has no line of the form '    sudo apt install ...'"
    exit 1
fi

# --- first copy: the prerequisite line, make test, make package ---------------------
build_tree=$work/build-tree
new_tree "$build_tree"
stage "cloning $commit into a copy of the clean tree"
git clone --quiet --no-checkout "$(git -C "$src" rev-parse --path-format=absolute --git-common-dir)" \
    "$build_tree/root/cinematica"
git -C "$build_tree/root/cinematica" checkout --quiet --detach "$commit"

stage "as root there: $prereq"
in_tree "$build_tree" sh -c "$prereq" </dev/null >>"$log" 2>&1 ||
    { say "the README's prerequisite line failed; see $log"; exit 1; }

stage "make test there (JOBS=$jobs)"
in_tree "$build_tree" make -C /root/cinematica test JOBS="$jobs" </dev/null >>"$log" 2>&1 ||
    { say "make test failed in the clean tree; see $log"; exit 1; }
grep -E 'tests passed|tests failed' "$log" | tail -1 >&2

stage "make package there"
in_tree "$build_tree" make -C /root/cinematica package JOBS="$jobs" </dev/null >>"$log" 2>&1 ||
    { say "make package failed in the clean tree; see $log"; exit 1; }
debs=("$build_tree"/root/cinematica/build/package/cinematica_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f "${debs[0]}" ]]; then
    say "make package left no single cinematica_*.deb"
    exit 1
fi
deb=$(basename "${debs[0]}")
# The menu's client area and its "Créditos" and "Salir" buttons, in pixels at 96 dpi
# (15 twips each), from the program's own layout table as the build made it.
menu_places=$(awk -F'\t' '$1 == "frmPrincipal" && $2 ~ /^(frmPrincipal|cmdCred|cmdSalir)$/ {
        places[$2] = $4 / 15 " " $5 / 15 " " $6 / 15 " " $7 / 15 }
        END { print places["frmPrincipal"], places["cmdCred"], places["cmdSalir"] }' \
    "$build_tree/root/cinematica/build/default/screens/cinematica-layout.tsv")
if [[ $(wc -w <<<"$menu_places") -ne 12 ]]; then
    say "the layout table gave no places for the menu and its two buttons: '$menu_places'"
    exit 1
fi

# --- second copy: the package alone, then the program on a virtual display ----------
run_tree=$work/run-tree
new_tree "$run_tree"
cp "${debs[0]}" "$run_tree/tmp/$deb"
stage "apt install ./$deb into a pristine copy (no recommends)"
in_tree "$run_tree" sh -c "cd /tmp && apt-get update -q && \
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./$deb" \
    </dev/null >>"$log" 2>&1 || { say "installing the package failed; see $log"; exit 1; }

# Before anything else is installed: every library the programs and the window-system
# plugin need must have come with the package's dependencies.
for binary in /usr/bin/cinematica /usr/bin/cinematica-calc \
    /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so; do
    [[ -e "$run_tree$binary" ]] || continue
    if in_tree "$run_tree" ldd "$binary" | grep 'not found' >&2; then
        say "$binary misses libraries after installing the package"
        exit 1
    fi
done
# The icon theme the desktop entry's icon belongs to came along, with its index.
[[ -f "$run_tree/usr/share/icons/hicolor/index.theme" ]] ||
    { say "the hicolor icon theme was not installed with the package"; exit 1; }
in_tree "$run_tree" cinematica-calc directa 0 90 -90 0 >>"$log" 2>&1 ||
    { say "the installed cinematica-calc failed; see $log"; exit 1; }

stage "starting the installed program under Xvfb"
in_tree "$run_tree" sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    --no-install-recommends xvfb' </dev/null >>"$log" 2>&1 ||
    { say "installing Xvfb failed; see $log"; exit 1; }
mkdir -p "$run_tree/tmp/fb" "$run_tree/tmp/runtime"
chmod 700 "$run_tree/tmp/runtime"
: >"$run_tree/tmp/display"
# -br: a black root window, so anything that is not black was painted by the program.
in_tree "$run_tree" Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp -noreset \
    -fbdir /tmp/fb \
    3>"$run_tree/tmp/display" >>"$log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [[ -s "$run_tree/tmp/display" ]] && break
    sleep 0.1
done
display=$(tr -dc 0-9 <"$run_tree/tmp/display")
[[ -n "$display" ]] || { say "Xvfb did not start; see $log"; exit 1; }

in_tree "$run_tree" sh -c "DISPLAY=:$display XDG_RUNTIME_DIR=/tmp/runtime exec cinematica" \
    >>"$log" 2>&1 &
program=$!

# The menu is centred on the screen. It is painted when its whole rectangle is lit and
# the "Créditos" and "Salir" buttons (left and right of the centre, clear of the pointer
# there) show light faces with dark caption text on them.
# The perl program's arguments: the frame buffer and the twelve numbers of menu_places.
painted() {
    # shellcheck disable=SC2086
    perl -e '
        open(my $f, "<:raw", $ARGV[0]) or exit 1;
        local $/; my $d = <$f>;
        length($d) >= 100 or exit 1;
        my @h = unpack("N25", $d);
        my ($hsize, $w, $h, $bpp, $bpl, $ncolors) = @h[0, 4, 5, 11, 12, 19];
        exit 1 unless $bpp == 32;
        my $off = $hsize + 12 * $ncolors;
        my (undef, undef, $mw, $mh, @buttons) = @ARGV[1 .. $#ARGV];
        my ($left, $top) = (int(($w - $mw) / 2), int(($h - $mh) / 2));
        sub luma {
            my $p = unpack("V", substr($d, $off + $_[1] * $bpl + 4 * $_[0], 4));
            return (($p >> 16 & 255) * 299 + ($p >> 8 & 255) * 587 + ($p & 255) * 114) / 1000;
        }
        # Counts the pixels of a rectangle (in pixels of the menu) that are dark, light
        # and black.
        sub count {
            my ($x0, $y0, $cw, $ch) = @_;
            my ($dark, $light, $black) = (0, 0, 0);
            for my $y ($top + $y0 .. $top + $y0 + $ch - 1) {
                for my $x ($left + $x0 .. $left + $x0 + $cw - 1) {
                    my $l = luma($x, $y);
                    $black++ if $l == 0;
                    $dark++ if $l < 128;
                    $light++ if $l > 200;
                }
            }
            return ($dark, $light, $black);
        }
        my (undef, undef, $black) = count(0, 0, $mw, $mh);
        exit 1 if $black > $mw * $mh / 100;
        for my $button ([@buttons[0 .. 3]], [@buttons[4 .. 7]]) {
            my ($bx, $by, $bw, $bh) = @$button;
            my ($dark, $light) = count($bx, $by, $bw, $bh);
            exit 1 unless $dark >= 20 && $light >= $bw * $bh / 2;
        }
        exit 0;
    ' "$run_tree/tmp/fb/Xvfb_screen0" $menu_places
}
shown=
for _ in $(seq 300); do
    kill -0 "$program" 2>/dev/null || { say "the installed program ended early; see $log"; exit 1; }
    if painted; then
        shown=1
        break
    fi
    sleep 0.1
done
if [[ -n "$shown" ]] && command -v convert >/dev/null && [[ -x /usr/bin/convert ]]; then
    /usr/bin/convert "xwd:$run_tree/tmp/fb/Xvfb_screen0" "$work/menu.png" 2>/dev/null || true
fi
kill "$program" "$xvfb" 2>/dev/null || true
wait "$program" "$xvfb" 2>/dev/null || true
[[ -n "$shown" ]] || { say "the menu was not painted within 30 s; see $log"; exit 1; }

stage "passed: the prerequisite line, make test, make package, apt install and the painted menu"
say "took $((SECONDS - start)) s"
