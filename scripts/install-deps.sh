#!/usr/bin/env bash
# Installs the Debian packages the build, the tests or the program need, and only
# those that are missing. Runs apt-get as root, or through sudo otherwise.
# Usage: scripts/install-deps.sh [build|test|bench|fuzz|package|docs|web|fresh] ...
set -euo pipefail

build_pkgs=(cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation)
# file: CPack reads the programs' type with it to work out their library dependencies.
# lintian and man-db check the package and its manual pages. Orca, speaking through
# speech-dispatcher's dummy module, hears the program as a blind student does.
# mutter, xwayland and qt6-wayland: the real-window tests on GNOME's window manager, the
# program on its XWayland display and as a native Wayland client.
test_pkgs=(xvfb xauth xdotool x11-utils imagemagick dpkg-dev desktop-file-utils file lintian
    man-db openbox dbus at-spi2-core python3-pyatspi orca speech-dispatcher procps mutter
    xwayland qt6-wayland)
# dpkg-dev brings dpkg-shlibdeps, which works out the package's library dependencies.
package_pkgs=(dpkg-dev desktop-file-utils file)
# Screenshots for the README and the icon's PNG sizes.
docs_pkgs=(xvfb xauth xdotool x11-utils imagemagick librsvg2-bin openbox)
# The real-display section: a C program clicking with XTest and timing with DAMAGE, on
# an Xvfb display under openbox. python3 reads Google Benchmark's JSON for the table.
bench_pkgs=(libbenchmark-dev liborocos-kdl-dev hyperfine time xvfb xauth openbox libx11-dev
    libxtst-dev libxdamage-dev python3)
# The fuzz preset names clang++-14; libFuzzer and the sanitizer runtimes come with
# libclang-rt-14-dev.
fuzz_pkgs=(clang-14 libclang-rt-14-dev)
# The web edition (make web): emscripten compiles the page and runs its tools on node.
# Its tests (in the test group) run on node and npm (which installs puppeteer-core from
# the lock file) and drive the system's Chromium and Firefox ESR.
web_pkgs=(emscripten nodejs npm)
web_test_pkgs=(nodejs npm chromium firefox-esr)
# make check-fresh: a clean Debian tree to build and install in (scripts/check-fresh.sh).
fresh_pkgs=(debootstrap git)

wanted=()
for group in "${@:-build}"; do
    case "$group" in
        build) wanted+=("${build_pkgs[@]}") ;;
        test) wanted+=("${build_pkgs[@]}" "${test_pkgs[@]}" "${web_test_pkgs[@]}") ;;
        bench) wanted+=("${build_pkgs[@]}" "${bench_pkgs[@]}") ;;
        fuzz) wanted+=("${build_pkgs[@]}" "${fuzz_pkgs[@]}") ;;
        package) wanted+=("${build_pkgs[@]}" "${package_pkgs[@]}") ;;
        docs) wanted+=("${build_pkgs[@]}" "${docs_pkgs[@]}") ;;
        web) wanted+=("${web_pkgs[@]}") ;;
        fresh) wanted+=("${fresh_pkgs[@]}") ;;
        *) echo "install-deps: unknown group '$group'" >&2; exit 2 ;;
    esac
done
# Remove duplicates while keeping the order.
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | awk '!seen[$0]++')

# Without dpkg-query there is no telling what is installed, and most likely no apt-get
# either: name the packages and let the build say what it misses.
if ! command -v dpkg-query >/dev/null; then
    echo "install-deps: dpkg-query not found, so the installed packages cannot be checked" >&2
    echo "  (this is not a Debian system?); on Debian 12 these would be needed:" >&2
    echo "  ${wanted[*]}" >&2
    exit 0
fi

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$pkg")
    fi
done
# A name an installed package provides counts as installed: Node.js packages from
# other sources provide npm, and installing Debian's npm would replace them.
if [[ ${#missing[@]} -gt 0 ]]; then
    provided=$(dpkg-query -W -f='${Status}\t${Provides}\n' 2>/dev/null |
        awk -F'\t' '$1 == "install ok installed" { n = split($2, p, ","); for (i = 1; i <= n; i++) { sub(/^ +/, "", p[i]); sub(/ .*/, "", p[i]); print p[i] } }' || true)
    still=()
    for pkg in "${missing[@]}"; do
        if [[ $'\n'"$provided"$'\n' != *$'\n'"$pkg"$'\n'* ]]; then
            still+=("$pkg")
        fi
    done
    missing=("${still[@]}")
fi
[[ ${#missing[@]} -eq 0 ]] && exit 0

install=(apt-get install -y -q --no-install-recommends "${missing[@]}")
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "install-deps: these packages are missing and neither root nor sudo is available:" >&2
    echo "  ${missing[*]}" >&2
    echo "  install them as root, then run the same make command again:" >&2
    echo "  su -c 'apt-get update && ${install[*]}'" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
# sudo resets the environment, so the variable is set by env on the far side of it.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
