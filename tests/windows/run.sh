#!/usr/bin/env bash
# The Windows zip under Debian's wine, in Xvfb at 1366x768, a laptop's screen:
# gerippel-headless.exe writes the reference outputs byte for byte, also to
# paths with spaces and letters outside ASCII and to standard output; and
# gerippel.exe plays whole games in its window with real keys to exit 0 on
# the headless host's pictures, and ends with 255 on Ctrl+Break and on its
# close button.
#   tests/windows/run.sh BUILD-WINDOWS [SHOTS-DIR]
# BUILD-WINDOWS is scripts/build-windows.sh's folder; wine's prefix is kept
# there (wine's first start takes long). With SHOTS-DIR, screenshots of the
# window and of full screen are left there to look at.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$1" && pwd)
shots=${2:-}
. "$here/../../scripts/deps.sh"
ensure_packages "needed by the tests under wine" $TEST_PACKAGES $WINDOWS_PACKAGES
export E2E_DIR=$here/../e2e
. "$E2E_DIR/game_lib.sh"

zip=$(ls "$out"/gerippel-*-win64.zip)
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko to install (it would be fetched), no desktop integration.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# Wine reads the Unix arguments in the locale's encoding.
export LC_ALL=C.UTF-8
unzip -q "$zip" -d "$E2E_TMP"
game_dir=$(ls -d "$E2E_TMP"/gerippel-*-win64)

# Programs started by the e2e helpers: wine in front, exec'd so the pid and
# the exit code are the program's.
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$game_dir/gerippel.exe" >"$E2E_TMP/gerippel"
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$game_dir/gerippel-headless.exe" >"$E2E_TMP/gerippel-headless"
chmod +x "$E2E_TMP/gerippel" "$E2E_TMP/gerippel-headless"
export GERIPPEL=$E2E_TMP/gerippel GERIPPEL_HEADLESS=$E2E_TMP/gerippel-headless
export GERIPPEL_KEY_TABLE=$out/host/key_table.tsv

passed=0
pass() { echo "PASS: $*"; passed=$((passed + 1)); }

# The programs need no DLL beside Windows' own: SDL2, zlib and the C and C++
# runtime are in them.
for exe in "$game_dir"/*.exe; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z' | sort)
  others=$(grep -vxE 'kernel32|msvcrt|user32|gdi32|shell32|advapi32|ole32|oleaut32|imm32|setupapi|version|winmm|cfgmgr32|hid|dinput8|uuid' \
    <<<"${dlls//.dll/}" || true)
  [ -z "$others" ] || e2e_fail "${exe##*/} needs DLLs Windows does not have: $others"
done
# gerippel.exe carries the skeleton in each size of the desktop's icons, as
# gerippel-icon draws them (the .ico's pictures are PNGs, kept whole in the
# .exe), and its version.
version=${game_dir##*/gerippel-}; version=${version%-win64}
python3 - "$out/game/windows/gerippel.ico" "$game_dir/gerippel.exe" "$version" <<'PY' || e2e_fail "gerippel.exe lacks its icon or its version"
import struct, sys
ico, exe, version = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read(), sys.argv[3]
count = struct.unpack_from("<HHH", ico)[2]
sizes = []
for i in range(count):
    w, h, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
    sizes.append(w or 256)
    assert ico[offset:offset + size] in exe, f"the {w or 256}px picture is not in the .exe"
assert sizes == [16, 32, 48, 64, 128, 256], sizes
# A value follows its key at the next 4-byte boundary.
key = "FileVersion\0".encode("utf-16-le")
at = exe.find(key) + len(key)
assert exe[at:at + 4 + 2 * len(version) + 2].find((version + "\0").encode("utf-16-le")) in (0, 2), "no FileVersion " + version
PY
for size in 16 32 48 64 128 256; do
  "$out/host/apps/icon/gerippel-icon" "$size" "$E2E_TMP/icon-$size.png"
  i=$(( $(echo "16 32 48 64 128 256" | tr ' ' '\n' | grep -nx "$size" | cut -d: -f1) - 1 ))
  [ "$(compare -metric AE "$out/game/windows/gerippel.ico[$i]" "$E2E_TMP/icon-$size.png" null: 2>&1)" = 0 ] ||
    e2e_fail "the ${size}px Windows icon is not the desktop's"
done
pass "no DLLs beyond Windows' own; the skeleton icon in all sizes and the version in gerippel.exe"

e2e_xvfb 1366x768x24
began=$(e2e_now_ms)
[ -d "$WINEPREFIX" ] || echo "Making wine's prefix in $WINEPREFIX (once)."
mkdir -p "$WINEPREFIX"
# One wine server for every run below, ended with them.
wineserver -k 2>/dev/null || true
wineserver -p
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT
wineboot -i >/dev/null 2>&1 || e2e_fail "wineboot failed"
echo "wine ready after $(( $(e2e_now_ms) - began )) ms"

# Ends with 255 within a few seconds: under wine, destroying an SDL window
# takes about 2 s itself (a bare SDL program's SDL_DestroyWindow alone does).
ends_with_255() {
  local began=$(e2e_now_ms)
  e2e_until 5 e2e_gone || e2e_fail "$1: the program still runs after 5 s"
  e2e_wait_exit 1
  [ "$E2E_RC" -eq 255 ] || e2e_fail "$1: exit code $E2E_RC, not 255"
  echo "$1: exit code 255 after $(( $(e2e_now_ms) - began )) ms"
}

# The reference outputs, byte for byte.
bash "$here/../reference/outputs.sh" "$GERIPPEL_HEADLESS" --check || e2e_fail "the reference outputs differ"
pass "reference outputs of gerippel-headless.exe"

# The same run to ASCII names, to names with spaces and letters outside the
# ANSI code page (as arguments and from a key file of such a name), and to
# standard output, writes the same bytes.
keys="$(cat "$E2E_DIR/../data/routes/won-and-eaten.keys")"
plain=$E2E_TMP/plain odd="$E2E_TMP/Spiel mit Grüßen ✓ Ωμέγα"
mkdir -p "$plain" "$odd"
printf '%s\n' "$keys" >"$odd/Tasten äöü.keys"
"$GERIPPEL_HEADLESS" --keys "$keys" --clock 12:00:00 --shots "$plain/shots" --sound-log "$plain/tones.txt" \
  --wav "$plain/sound.wav" || e2e_fail "the run to plain names failed"
# Twice: the second run replaces what the first wrote.
for run in 1 2; do
  "$GERIPPEL_HEADLESS" --keys-file "$odd/Tasten äöü.keys" --clock 12:00:00 --shots "$odd/Bilder ß" \
    --sound-log "$odd/Töne ✓.txt" --wav "$odd/Klang Ω.wav" || e2e_fail "run $run to odd names failed"
done
"$GERIPPEL_HEADLESS" --keys "$keys" --clock 12:00:00 --wav - >"$E2E_TMP/stdout.wav" ||
  e2e_fail "the run to standard output failed"
cmp "$plain/tones.txt" "$odd/Töne ✓.txt" && cmp "$plain/sound.wav" "$odd/Klang Ω.wav" &&
  cmp "$plain/sound.wav" "$E2E_TMP/stdout.wav" && diff -r "$plain/shots" "$odd/Bilder ß" ||
  e2e_fail "the outputs differ by where they go"
[ -z "$(ls -A "$odd" | grep -v -e '^Tasten äöü.keys$' -e '^Bilder ß$' -e '^Töne ✓.txt$' -e '^Klang Ω.wav$')" ] ||
  e2e_fail "other files than the outputs were left: $(ls -A "$odd")"
pass "the same bytes to names with spaces and non-ASCII letters, and to standard output"

# One file named twice, in another case, is refused; NUL takes any output.
rc=0
"$GERIPPEL_HEADLESS" --keys enter --sound-log "$odd/Ein Ton.txt" --wav "$odd/EIN TON.TXT" 2>"$E2E_TMP/twice.err" || rc=$?
[ "$rc" -eq 2 ] && grep -q "are the same file" "$E2E_TMP/twice.err" ||
  e2e_fail "one file named twice: exit code $rc, $(cat "$E2E_TMP/twice.err")"
"$GERIPPEL_HEADLESS" --keys "$keys" --sound-log NUL --wav NUL || e2e_fail "writing to NUL failed"
pass "one file named twice is refused; NUL takes the outputs"

# Whole games in the window, one of each ending.
for route in won eaten-by-dog-step fallen-left won-and-eaten; do
  game_play_route "$E2E_DIR/../data/routes/$route.keys"
  pass "a whole game in the window: $route"
done

# The title's tune through SDL's audio in the Windows build, its disk driver
# writing the stream to a file in real time (wine has no sound card here):
# five notes of 330, 440, 495, 440 and 330 Hz for 400, 400, 400, 650 and
# 650 ms, back to back, each exact to the millisecond.
capture=$E2E_TMP/speaker.raw
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$capture e2e_start "$GERIPPEL"
game_window
e2e_keys space
tune_over() {
  python3 "$E2E_DIR/tone_analysis.py" "$capture" >"$E2E_TMP/tones" && grep -q "^tone [0-9]* [0-9]*$" "$E2E_TMP/tones"
}
e2e_until 30 tune_over || e2e_fail "no tune in the audio stream: $(cat "$E2E_TMP/tones")"
e2e_is_title_tune "$E2E_TMP/tones" || e2e_fail "the tune in the audio stream is not the title tune: $(cat "$E2E_TMP/tones")"
game_stop
pass "the title's tune, exact, through SDL's audio"

# Ctrl+Break on the title and the close button in the intro end it with 255.
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
game_window
game_wait_intro
game_type enter
game_wait_for 30 game_shows "$E2E_TMP/title.png"
# Windows reports Ctrl+Pause as VK_CANCEL on Scroll Lock's scan code, which
# SDL names Scroll Lock; wine gives that for Ctrl+Scroll Lock (and makes
# Ctrl+Pause a Num Lock).
e2e_keys ctrl+Scroll_Lock
ends_with_255 "Ctrl+Break on the title"
pass "Ctrl+Break: 255"

SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
game_window
game_wait_intro
python3 "$E2E_DIR/close_window.py" "$E2E_WID" || e2e_fail "could not press the close button"
ends_with_255 "the close button during the intro"
pass "the close button: 255"

# Logging off: wineboot ends the session as Windows does, with
# WM_QUERYENDSESSION and WM_ENDSESSION to every window.
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
game_window
game_wait_intro
wineboot --end-session >/dev/null 2>&1 || true
ends_with_255 "logging off during the intro"
pass "logging off: 255"

# The title in the window and, after Alt+Enter, on the whole screen, sharp.
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
game_window
game_wait_intro
game_type enter
game_wait_for 30 game_shows "$E2E_TMP/title.png"
if [ -n "$shots" ]; then
  e2e_shot "$shots/window-1366x768.png"
  xwd -root -silent | convert xwd:- "$shots/desktop-1366x768.png"
fi
e2e_keys alt+Return
shows_full_screen() { e2e_shows "$E2E_TMP/title.png" root; }
e2e_until 15 shows_full_screen || e2e_fail "full screen does not show the title: $(cat "$E2E_TMP/shows")"
[ -z "$shots" ] || xwd -root -silent | convert xwd:- "$shots/fullscreen-1366x768.png"
e2e_keys alt+Return
game_wait_for 15 game_shows "$E2E_TMP/title.png"
game_stop
pass "the title in the window and in full screen (Alt+Enter and back)"

echo "$passed passed, 0 failed (wine, $(( ($(e2e_now_ms) - began) / 1000 )) s)"
