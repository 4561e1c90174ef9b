#!/usr/bin/env bash
# Builds the .deb from the build in BUILD_DIR, installs it into this machine
# with apt-get, checks what it installed and plays the installed game once to
# its end in a virtual X display. Needs root; removes the package afterwards
# unless it was installed before.
set -euo pipefail
. "$(dirname "$0")/check_tree.sh"

[ "$(id -u)" -eq 0 ] || { echo "deb_test.sh installs a package: run it as root" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
was_installed=
dpkg-query -W -f='${Status}' gerippel 2>/dev/null | grep -q "install ok installed" && was_installed=yes
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$was_installed" ] || DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq gerippel >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# The package.
(cd "$work" && cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/gerippel_*.deb)
fields=$(dpkg-deb --field "$deb" Package Section Maintainer Depends)
grep -qx 'Package: gerippel' <<<"$fields" || fail "package name: $fields"
grep -qx 'Section: games' <<<"$fields" || fail "section: $fields"
grep -q '^Maintainer: .*<.*@.*>$' <<<"$fields" || fail "maintainer: $fields"
# The libraries come from dpkg-shlibdeps, SDL among them.
grep -q '^Depends: .*libsdl2' <<<"$fields" || fail "dependencies: $fields"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
check_installed_tree "" /usr
man -w 6 gerippel >/dev/null || fail "man does not find gerippel(6)"

# One game in a virtual display: Enter ends the intro, and since the intro
# leaves its key waiting, the same Enter ends the title once its tune has
# played. Then up until the skeleton falls off the top (19 steps from its
# start; the dog cannot catch it on the way), and Enter on the end screen.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$(cat "$work/display")

SDL_AUDIODRIVER=dummy timeout 120 "/usr/$GAMES_DIR/gerippel" &
game_pid=$!
window=$(timeout 30 xdotool search --sync --name "Das Gerippel" | head -n 1) ||
  fail "the game's window did not appear"
# The desktop tells the game's window by its class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$APP_ID.desktop")
xdotool search --class "^$wm_class\$" | grep -qx "$window" ||
  fail "the window's class is not '$wm_class', the menu entry's StartupWMClass"
xdotool windowfocus --sync "$window"
xdotool key --delay 50 Return
xdotool key --delay 50 $(printf 'Up %.0s' $(seq 25))
xdotool key --delay 50 Return
status=0
wait "$game_pid" || status=$?
[ $status -eq 0 ] || fail "the installed game ended with exit status $status, not 0"
echo "package ok: $(basename "$deb")"
