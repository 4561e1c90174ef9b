#!/usr/bin/env bash
# Checks the Debian package of a build as a distribution would:
#   1. makes the .deb with CPack and runs lintian on it; any error or warning fails;
#   2. its programs are hardened: PIE, stack protector, full RELRO with bind-now
#      (hardening-check), and every file of the build was compiled with
#      _FORTIFY_SOURCE (a program whose buffer sizes are all known when it is
#      compiled has no checked call for hardening-check to find);
#   3. its software-centre metadata passes appstreamcli's pedantic checks
#      without a remark, and the rest of what it installs is whole and valid.
# Usage: scripts/check-package.sh [BUILD_DIR]  (default: build, after ./run-tests)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages "needed to check the Debian package" $PACKAGE_CHECK_PACKAGES
. tests/install/check_tree.sh

build=$(realpath "${1:-build}")
[ -f "$build/CPackConfig.cmake" ] || { echo "$build is not a configured build folder" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
step() { printf '\n== %s\n' "$*"; }

step "package"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/gerippel_*.deb)
echo "$(basename "$deb")"

step "lintian"
# Run as root (CI), lintian says so first on stderr; that line is not about the package.
lintian --fail-on error,warning "$deb" 2> >(grep -v '^running with root privileges' >&2)
echo "no errors, no warnings"

step "hardening"
root=$work/root
dpkg-deb -x "$deb" "$root"
# Control-flow protection is not among Debian 12's hardening flags.
hardening-check --nofortify --nocfprotection "$root"/usr/games/*
unfortified=$(grep '"command":' "$build/compile_commands.json" | grep -cv -- '-D_FORTIFY_SOURCE=2' || true)
[ "$unfortified" -eq 0 ] ||
  fail "$unfortified files of $build were compiled without _FORTIFY_SOURCE=2"
echo "every file compiled with _FORTIFY_SOURCE=2"

step "appstreamcli validate --pedantic --no-net"
metainfo=$root/usr/share/metainfo/$APP_ID.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo"
check_metainfo "$metainfo"

step "installed files"
check_installed_tree "$root" /usr
echo "package ok"
