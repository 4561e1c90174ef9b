#!/usr/bin/env bash
# Plays a new user on a fresh Debian 12 machine: builds a minimal Debian root
# with mmdebstrap from this machine's own apt sources, clones this
# repository's HEAD commit into it, and there runs the README's test command
# and ./play (which, without a display, must end with 1 and print nothing on
# stdout), then the README's examples from a second clone where only ./play
# has run (tests/readme_examples.sh). Nothing of this machine's build or
# installed packages reaches the root: whatever the project needs, its own
# scripts must install.
#
#   scripts/fresh-machine.sh    (as root)
#
# Needs root (for mmdebstrap, the mounts and chroot); installs mmdebstrap
# when it is missing. FRESH_ROOT_DIR moves the
# folder the root is made in (default: a new one under /var/tmp); it is
# removed at the end either way.
set -euo pipefail
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)

[ "$(id -u)" -eq 0 ] || { echo "fresh-machine.sh: run it as root" >&2; exit 1; }
. "$repo/scripts/deps.sh"
ensure_packages "to make a fresh Debian root" mmdebstrap

root=$(mktemp -d "${FRESH_ROOT_DIR:-/var/tmp}/gerippel-fresh.XXXXXX")
mounted=()

# Unmounts in the reverse order of mounting, then removes the root; only when
# nothing is mounted below it any more, so that rm never reaches the
# machine's own /dev, /proc or /sys.
cleanup() {
  local i
  [ -z "$step_name" ] || echo "== $step_name: FAILED after $(($(date +%s) - step_start)) s" >&2
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" || umount --lazy "${mounted[i]}" || true
  done
  if findmnt --list --noheadings -o TARGET | grep -q "^$root/"; then
    echo "fresh-machine.sh: still mounted below $root; left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# mount_in TARGET MOUNT-ARGS...: mounts into the root, private, so that
# nothing mounted inside reaches the machine's own mounts.
mount_in() {
  local target=$root$1; shift
  mount "$@" "$target"
  mounted+=("$target")
  mount --make-private "$target"
}

# step NAME CMD...: runs one step and says how long it took; cleanup says it
# of a step that failed.
step_name=
step_start=
step() {
  step_name=$1 step_start=$(date +%s)
  shift
  echo "== $step_name"
  "$@"
  echo "== $step_name: $(($(date +%s) - step_start)) s"
  step_name=
}

# The machine's own sources, as apt reads them: sources.list and
# sources.list.d/*.list in the one-line format, *.sources in deb822.
sources=()
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -s "$f" ] && sources+=("$f")
done
[ ${#sources[@]} -gt 0 ] || { echo "fresh-machine.sh: no apt sources on this machine" >&2; exit 1; }

make_root() {
  mmdebstrap --quiet --variant=apt --include=ca-certificates,git bookworm "$root" "${sources[@]}"
  # mmdebstrap leaves the root without the machine's name server.
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
}

clone_tree() {
  git clone --quiet --no-checkout "$repo" "$root/root/gerippel"
  git -C "$root/root/gerippel" checkout --quiet --detach "$commit"
  echo "commit $commit"
}

mount_all() {
  mount_in /proc -t proc proc
  mount_in /sys --bind /sys
  mount_in /dev --bind /dev
  mount_in /dev/pts --bind /dev/pts
  mount_in /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
}

# in_root CMD...: runs CMD in the clone, as root, with what a login shell of
# a fresh machine has: no display, no variables of this machine's session.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" /bin/bash -c 'cd /root/gerippel && "$@"' bash "$@"
}

run_tests() { in_root ./run-tests; }

# Without a display the game builds and starts, then ends with 1 (graphics
# could not be started); the build's messages and the game's go to stderr.
play() {
  local rc=0
  in_root ./play >"$root/play.out" 2>"$root/play.err" </dev/null || rc=$?
  if [ "$rc" -ne 1 ] || [ -s "$root/play.out" ]; then
    echo "./play ended with $rc, not 1; on stdout:" >&2
    cat "$root/play.out" >&2
    echo "on stderr:" >&2
    tail -n 20 "$root/play.err" >&2
    return 1
  fi
  echo "./play: exit code 1, nothing on stdout"
}

readme_examples() {
  in_root git clone --quiet /root/gerippel /root/gerippel-readme
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" /root/gerippel-readme/tests/readme_examples.sh
}

total=$(date +%s)
step "a minimal Debian 12 root (mmdebstrap)" make_root
step "the tree being tested, cloned into it" clone_tree
mount_all
step "./run-tests in the fresh root" run_tests
step "./play in the fresh root, without a display" play
step "the README's examples, from a clone where only ./play has run" readme_examples
echo "fresh machine passed in $(($(date +%s) - total)) s"
