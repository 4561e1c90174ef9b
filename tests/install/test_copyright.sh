#!/usr/bin/env bash
# The package's copyright file (Debian's machine-readable format) carries the
# licences as LICENSE and platform/fonts/NOTICE give them, word for word, and
# each of its Files: patterns names files that exist.
set -euo pipefail
. "$(dirname "$0")/check_tree.sh"

copyright=$SOURCE_DIR/packaging/copyright
notice=$SOURCE_DIR/platform/fonts/NOTICE

# words: the text on stdin as one line of words, so that wrapping and
# indentation do not count.
words() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }

# licence_text NAME: the text of the copyright file's "License: NAME" field,
# without the indentation and the " ." of its empty lines.
licence_text() {
  awk -v name="$1" '
    $0 == "License: " name { inside = 1; next }
    inside && /^ / { line = substr($0, 2); print (line == "." ? "" : line); next }
    { inside = 0 }' "$copyright"
}

status=0
# LICENSE: everything after its title and copyright line.
expected=$(tail -n +4 "$SOURCE_DIR/LICENSE" | words)
[ "$(licence_text Expat | words)" = "$expected" ] ||
  fail "the Expat licence in $copyright differs from LICENSE" || status=1
grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$SOURCE_DIR/LICENSE")" "$copyright" ||
  fail "$copyright does not name LICENSE's copyright holder" || status=1

# NOTICE: the Hershey fonts' licence up to its copyright line, and the
# console fonts' public-domain statement.
expected=$(sed -n '/This distribution of the Hershey Fonts/,/Copyright: 1967/p' "$notice" |
  sed '$d' | words)
[ -n "$expected" ] || fail "$notice has no Hershey licence" || status=1
[ "$(licence_text Hershey | words)" = "$expected" ] ||
  fail "the Hershey licence in $copyright differs from $notice" || status=1
grep -qx "$(sed -n 's/^ *\(Copyright: 1967 .*\)/\1/p' "$notice")" "$copyright" ||
  fail "$copyright does not name the Hershey fonts' copyright holders" || status=1
pd=$(licence_text public-domain | words)
[ -n "$pd" ] && grep -qF "    $pd" "$notice" ||
  fail "the public-domain statement in $copyright is not the one in $notice" || status=1

# Every Files: pattern (the field and its continuation lines) matches a file.
cd "$SOURCE_DIR"
while read -r pattern; do
  compgen -G "$pattern" >/dev/null || fail "$copyright: Files: $pattern matches nothing" || status=1
done < <(awk '/^Files:/ { sub(/^Files: */, ""); inside = 1 }
              inside && /^ / { sub(/^ +/, "") }
              inside && !/^[A-Z][A-Za-z-]*:/ { print; next }
              { inside = 0 }' "$copyright" | tr ' ' '\n' | grep -v '^$')
[ $status -eq 0 ] && echo "copyright ok"
exit $status
