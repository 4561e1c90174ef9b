# Checks of an installed game, shared by the install and package tests.
# Sourced; every check prints what is wrong and returns non-zero.
#
# check_installed_tree ROOT PREFIX: the files under ROOT (a staging folder, or
# empty for this machine) installed for PREFIX (e.g. /usr) are all there and
# valid: programs (in PREFIX/games), menu entry, metadata, manual pages, icons
# and the player's documentation.

APP_ID=de.gerippel.gerippel
ICON_SIZES="16 32 48 64 128 256"
GAMES_DIR=games

fail() {
  echo "FAIL: $*" >&2
  return 1
}

# Runs a validator: it must succeed and print no warning (desktop-file-validate
# exits 0 on warnings, so they are looked for in what it says).
check_validator() {
  local out
  out=$("$@" 2>&1) || { echo "$out" >&2; fail "$* failed"; return; }
  if grep -qiE '(^|: )(warning|error)' <<<"$out"; then
    echo "$out" >&2
    fail "$* warns"
  fi
}

# The software-centre metadata passes even the pedantic checks without a remark
# (appstreamcli exits 0 on those, and on warnings).
check_metainfo() {
  local out
  out=$(appstreamcli validate --pedantic --no-net "$1" 2>&1) || { echo "$out" >&2; fail "$1 is not valid"; return; }
  if grep -qE '^[EWIP]: ' <<<"$out"; then
    echo "$out" >&2
    fail "appstreamcli has remarks on $1"
  fi
}

# Manual pages are gzipped. troff warns of unknown macros and bad requests on
# stderr, but exits 0.
check_man_page() {
  gzip -t "$1" 2>/dev/null || { fail "$1 is not gzipped"; return; }
  local warnings
  warnings=$(gzip -dc "$1" | groff -man -Tutf8 -ww -z 2>&1) || { fail "groff cannot read $1"; return; }
  [ -z "$warnings" ] || { echo "$warnings" >&2; fail "$1 has troff warnings"; }
}

# PNG: signature, then IHDR with width, height, bit depth and colour type.
check_icon() {
  local file=$1 size=$2
  [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    { fail "$file is not a PNG"; return; }
  local header
  header=$(od -An -tu1 -j16 -N10 "$file" | tr -s ' ' | sed 's/^ //')
  local expected
  expected="$((size >> 24 & 255)) $((size >> 16 & 255)) $((size >> 8 & 255)) $((size & 255))"
  expected="$expected $expected 8 6"
  [ "$header" = "$expected" ] ||
    { fail "$file: width, height, depth and colour type are '$header', not '$expected'"; return; }
  # Transparent corners around an opaque figure.
  local alpha
  alpha=$(identify -format '%[fx:p{0,0}.a] %[fx:p{w-1,h-1}.a] %[fx:maxima.a]' "$file") ||
    { fail "identify cannot read $file"; return; }
  [ "$alpha" = "0 0 1" ] || fail "$file: corner alphas and most opaque alpha are '$alpha', not '0 0 1'"
}

# Every option that `gerippel-headless --help` names is in its manual page.
check_options_documented() {
  local program=$1 page=$2 option status=0
  local options
  options=$("$program" --help | grep -oE -- '(^|[ ,(\[])--?[a-z][a-z-]*' | sed 's/^[ ,(\[]//' | sort -u)
  [ -n "$options" ] || { fail "$program --help names no options"; return; }
  for option in $options; do
    # In roff every hyphen is written \-.
    gzip -dc "$page" | grep -qF -- "${option//-/\\-}" || fail "$page does not describe $option" || status=1
  done
  return $status
}

check_installed_tree() {
  local root=$1 prefix=$2 status=0
  local share=$root$prefix/share games=$root$prefix/$GAMES_DIR
  local f
  for f in "$games/gerippel" "$games/gerippel-headless"; do
    [ -x "$f" ] || fail "$f is not an installed program" || status=1
  done
  for f in "$share/applications/$APP_ID.desktop" "$share/metainfo/$APP_ID.metainfo.xml" \
           "$share/man/man6/gerippel.6.gz" "$share/man/man6/gerippel-headless.6.gz" \
           "$share/doc/gerippel/PLAYING.md" "$share/doc/gerippel/copyright"; do
    [ -f "$f" ] || fail "$f is missing" || status=1
  done
  [ $status -eq 0 ] || return 1

  check_validator desktop-file-validate "$share/applications/$APP_ID.desktop" || status=1
  check_metainfo "$share/metainfo/$APP_ID.metainfo.xml" || status=1
  check_man_page "$share/man/man6/gerippel.6.gz" || status=1
  check_man_page "$share/man/man6/gerippel-headless.6.gz" || status=1
  check_options_documented "$games/gerippel-headless" "$share/man/man6/gerippel-headless.6.gz" ||
    status=1

  # The menu entry starts the installed program by its path and shows an
  # installed icon.
  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$share/applications/$APP_ID.desktop")
  [ "$exec" = "$prefix/$GAMES_DIR/gerippel" ] ||
    fail "the menu entry starts '$exec', not $prefix/$GAMES_DIR/gerippel" || status=1
  icon=$(sed -n 's/^Icon=//p' "$share/applications/$APP_ID.desktop")
  [ "$icon" = "$APP_ID" ] || fail "the menu entry shows icon '$icon', not '$APP_ID'" || status=1
  grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" \
    "$share/metainfo/$APP_ID.metainfo.xml" || fail "the metadata does not launch $APP_ID.desktop" || status=1
  # Every text of the game is German: that is its one language.
  local langs
  langs=$(grep -o '<lang[ >].*</lang>' "$share/metainfo/$APP_ID.metainfo.xml" | tr '\n' ' ')
  [ "$langs" = '<lang percentage="100">de</lang> ' ] ||
    fail "the metadata gives the languages $langs, not German alone" || status=1

  local size
  for size in $ICON_SIZES; do
    f=$share/icons/hicolor/${size}x$size/apps/$APP_ID.png
    if [ -f "$f" ]; then
      check_icon "$f" "$size" || status=1
    else
      fail "$f is missing" || status=1
    fi
  done
  return $status
}
