# Debian packages the project needs, and a helper that installs the missing ones.
# Sourced by ./play, ./run-tests, .ci/run and scripts/ci-robustness.sh.

BUILD_PACKAGES="cmake g++ make pkg-config libsdl2-dev zlib1g-dev dpkg-dev"
TEST_PACKAGES="googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xfonts-base xdotool sox x11-apps x11-utils evilwm weston libgl1-mesa-dri imagemagick python3 desktop-file-utils appstream groff-base man-db"
# scripts/ci-robustness.sh: libFuzzer comes with clang; memcheck with valgrind.
ROBUSTNESS_PACKAGES="clang-14 libclang-rt-14-dev valgrind"

# ensure_packages WHY PACKAGE...: installs those of PACKAGE that are missing,
# with apt-get as root, otherwise through sudo.
ensure_packages() {
  local why=$1; shift
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages ${missing[*]} ($why)." >&2
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
