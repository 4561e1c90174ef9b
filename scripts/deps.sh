# Debian packages the project needs, and a helper that installs the missing ones.
# Sourced by ./play, ./run-tests, .ci/run, scripts/ci-robustness.sh and
# scripts/check-package.sh.

# dpkg-dev and file: `cpack -G DEB` finds the package's dependencies with them.
BUILD_PACKAGES="cmake g++ make pkg-config libsdl2-dev zlib1g-dev dpkg-dev file"
# The end-to-end tests: x11-apps for xwd, x11-utils for xprop, x11-xkb-utils
# for setxkbmap (a keyboard layout with the keys they type), xfonts-base for
# evilwm's font "fixed" (only a Recommends of the X server), procps for ps; weston (with
# Mesa's drivers for SDL's surface there) for the Wayland tests, and libdecor's
# plugin for the window's title bar there (only a Recommends of libdecor); a
# PulseAudio server and parec (pulseaudio-utils) for the sound server test;
# ffmpeg (and its ffprobe) for the headless tool's --video and its tests.
TEST_PACKAGES="googletest ffmpeg libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool sox x11-apps x11-utils x11-xkb-utils evilwm xfonts-base procps weston libgl1-mesa-dri libdecor-0-plugin-1-cairo imagemagick python3 desktop-file-utils appstream groff-base man-db pulseaudio pulseaudio-utils"
# scripts/check-package.sh: lintian, and hardening-check from devscripts.
PACKAGE_CHECK_PACKAGES="lintian devscripts appstream"
# scripts/build-windows.sh: the mingw-w64 cross compilers (POSIX threads, for
# std::thread) and zlib for Windows; dpkg-dev unpacks SDL2's source package,
# and wine runs the result in the tests (tests/windows), which unpack the zip.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev cmake make dpkg-dev wine wine64 unzip"
# scripts/ci-robustness.sh: libFuzzer comes with clang; memcheck with valgrind.
ROBUSTNESS_PACKAGES="clang-14 libclang-rt-14-dev valgrind"

# ensure_packages WHY PACKAGE...: installs those of PACKAGE that are missing,
# with apt-get as root, otherwise through sudo (or says what to run as root).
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
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      echo "No sudo here: as root, run apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
