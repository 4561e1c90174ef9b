#!/usr/bin/env bash
# The software-centre metadata names the release and whom to tell of updates.
# With a web site given, it links it and lists the screenshots there; without
# one, it has neither. Both pass the pedantic checks.
set -euo pipefail
. "$(dirname "$0")/check_tree.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
metainfo=$out/$APP_ID.metainfo.xml
site="https://example.org/games/gerippel"

# write_metainfo HOMEPAGE: the metadata of release 1.2.3 for that web site.
write_metainfo() {
  cmake -DMETAINFO_TEMPLATE="$SOURCE_DIR/data/$APP_ID.metainfo.xml.in" \
        -DMETAINFO_OUTPUT="$metainfo" -DMETAINFO_HOMEPAGE="$1" \
        -DMETAINFO_VERSION=1.2.3 -DMETAINFO_DATE=2026-03-04 -DMETAINFO_CONTACT=updates@example.org \
        -P "$SOURCE_DIR/data/write_metainfo.cmake"
}

status=0
release_lines=('<release version="1.2.3" date="2026-03-04"/>'
               '<update_contact>updates@example.org</update_contact>')
site_lines=("<url type=\"homepage\">$site/</url>"
            "<image>$site/screenshots/game.png</image>"
            "<image>$site/screenshots/title.png</image>")

write_metainfo "$site/"
check_metainfo "$metainfo" || status=1
for line in "${release_lines[@]}" "${site_lines[@]}"; do
  grep -qF "$line" "$metainfo" || fail "with a web site, missing: $line" || status=1
done

write_metainfo ""
check_metainfo "$metainfo" || status=1
for line in "${release_lines[@]}"; do
  grep -qF "$line" "$metainfo" || fail "without a web site, missing: $line" || status=1
done
for line in '<url' '<screenshot'; do
  ! grep -qF "$line" "$metainfo" || fail "without a web site, it still has $line" || status=1
done
exit $status
