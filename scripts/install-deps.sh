#!/usr/bin/env bash
# Installs the Debian packages the build, the tests or the program need, and only
# those that are missing. Runs apt-get as root, or through sudo otherwise.
# Usage: scripts/install-deps.sh [build|test|bench|fuzz|package|docs] ...
set -euo pipefail

build_pkgs=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation)
test_pkgs=(xvfb xauth xdotool x11-utils imagemagick dpkg-dev desktop-file-utils)
# dpkg-dev brings dpkg-shlibdeps, which works out the package's library dependencies.
package_pkgs=(dpkg-dev desktop-file-utils)
# Screenshots for the README and the icon's PNG sizes.
docs_pkgs=(xvfb xauth xdotool x11-utils imagemagick librsvg2-bin openbox)
# The real-display section: a C program clicking with XTest and timing with DAMAGE, on
# an Xvfb display under openbox.
bench_pkgs=(libbenchmark-dev liborocos-kdl-dev hyperfine time xvfb xauth openbox libx11-dev libxtst-dev libxdamage-dev)
# The fuzz preset names clang++-14; libFuzzer and the sanitizer runtimes come with
# libclang-rt-14-dev.
fuzz_pkgs=(clang-14 libclang-rt-14-dev)

wanted=()
for group in "${@:-build}"; do
    case "$group" in
        build) wanted+=("${build_pkgs[@]}") ;;
        test) wanted+=("${build_pkgs[@]}" "${test_pkgs[@]}") ;;
        bench) wanted+=("${build_pkgs[@]}" "${bench_pkgs[@]}") ;;
        fuzz) wanted+=("${build_pkgs[@]}" "${fuzz_pkgs[@]}") ;;
        package) wanted+=("${build_pkgs[@]}" "${package_pkgs[@]}") ;;
        docs) wanted+=("${build_pkgs[@]}" "${docs_pkgs[@]}") ;;
        *) echo "install-deps: unknown group '$group'" >&2; exit 2 ;;
    esac
done

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$pkg")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# Remove duplicates while keeping the order.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "install-deps: these packages are missing and neither root nor sudo is available:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
