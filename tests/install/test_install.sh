#!/usr/bin/env bash
# `cmake --install` of the build in BUILD_DIR into a staging folder puts every
# file of the game in its place, and each of them is valid.
set -euo pipefail
. "$(dirname "$0")/check_tree.sh"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
check_installed_tree "$stage" /usr

# Nothing lands outside the prefix.
stray=$(find "$stage" -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$stray" ] || fail "installed outside /usr: $stray"
# Debian's changelog and lintian's notes belong to the package only.
for f in share/doc/gerippel/changelog.Debian.gz share/lintian; do
  [ ! -e "$stage/usr/$f" ] || fail "a plain install has $f, which only the package has"
done

# The uninstall takes every file back, and every folder it made but the
# prefix's standard ones.
DESTDIR=$stage cmake -P "$BUILD_DIR/uninstall.cmake" >/dev/null
left=$(cd "$stage" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./usr ./usr/games ./usr/share ./usr/share/man " ] ||
  fail "after the uninstall, left in the staging folder: $left"
echo "installed tree ok, and uninstalled"
