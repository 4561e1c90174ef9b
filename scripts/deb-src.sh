# Source packages from the same mirror and suite as apt's packages. Sourced by
# scripts/build-windows.sh (SDL2 for Windows) and apps/web/build (zlib for the page).
#
# ensure_deb_src PACKAGE: when apt knows no source package PACKAGE, adds a
# deb-src entry beside debian.sources, made from its first entry, and updates
# apt's lists (as root, otherwise through sudo). apt checks a source package
# against the signed index as it does for any package.
ensure_deb_src() {
  apt-cache showsrc "$1" 2>/dev/null | grep -q '^Package:' && return 0
  local sources=/etc/apt/sources.list.d/debian.sources
  local entry=/etc/apt/sources.list.d/gerippel-deb-src.sources
  [ -f "$sources" ] || { echo "no $sources to take the mirror for $1's source from" >&2; return 1; }
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "Adding a deb-src entry for $1's source ($entry)." >&2
  awk 'BEGIN { RS = ""; FS = "\n" }
       NR == 1 { for (i = 1; i <= NF; i++) {
                   if ($i ~ /^Types:/) print "Types: deb-src"
                   else if ($i !~ /^#/) print $i } }' "$sources" |
    "${as_root[@]}" tee "$entry" >/dev/null
  "${as_root[@]}" apt-get update -qq
}
