#!/usr/bin/env bash
# With a web site given, the software-centre metadata links it and lists the
# screenshots there, and still validates.
set -euo pipefail
. "$(dirname "$0")/check_tree.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
metainfo=$out/$APP_ID.metainfo.xml
site="https://example.org/games/gerippel"

cmake -DMETAINFO_TEMPLATE="$SOURCE_DIR/data/$APP_ID.metainfo.xml.in" \
      -DMETAINFO_OUTPUT="$metainfo" -DMETAINFO_HOMEPAGE="$site/" \
      -P "$SOURCE_DIR/data/write_metainfo.cmake"
check_validator appstreamcli validate --no-net --strict "$metainfo"

status=0
for line in "<url type=\"homepage\">$site/</url>" \
            "<image>$site/screenshots/game.png</image>" \
            "<image>$site/screenshots/title.png</image>"; do
  grep -qF "$line" "$metainfo" || fail "missing: $line" || status=1
done
exit $status
