#!/usr/bin/env bash
# Checks that the README's two commands work on a brand-new minimal Debian 12:
# builds a `debootstrap --variant=minbase bookworm` root in a temporary folder
# from the package source this machine's apt uses, copies a clean clone of the
# repository's committed HEAD into it, and runs ./test.sh and then ./run.sh
# (no display there, so the headless demo) inside it through chroot.
#
# Needs root. Prints each step's time and the test summary; exits non-zero when
# either command fails (2 when the check itself cannot run). Everything it
# mounted is unmounted and the temporary root removed, even on failure or ^C.
#
# Environment:
#   KV_FRESH_MIRROR  Debian mirror to bootstrap from (default: the one apt uses)
#   KV_FRESH_TMP     where the temporary root goes (default: /var/tmp)
#   KV_FRESH_KEEP=1  keep the root afterwards (still unmounted) for a look
set -uo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
suite=bookworm

say() { printf '== %s\n' "$*"; }
die() {
  printf 'fresh-check: %s\n' "$*" >&2
  exit 2
}

[ "$(id -u)" -eq 0 ] || die "needs root (debootstrap, mount and chroot)"
command -v git >/dev/null || die "needs git to clone the repository"
if ! command -v debootstrap >/dev/null; then
  say "installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap \
    >/dev/null || die "cannot install debootstrap"
fi

# The Debian sources apt already uses: "URI SUITE" per line, read from
# apt-cache policy so that both sources.list styles are understood.
debian_sources() {
  apt-cache policy 2>/dev/null | awk -v s="$suite" '
    $NF == "Packages" && $2 ~ /^(https?|file):/ { uri = $2; split($3, p, "/"); dist = p[1]; next }
    uri != "" && $1 == "release" {
      if ($2 ~ /o=Debian/ && (dist == s || dist == s "-updates" || dist == s "-security"))
        print uri, dist
      uri = ""
    }' | sort -u
}
sources="$(debian_sources)"
mirror="${KV_FRESH_MIRROR:-$(awk -v s="$suite" '$2 == s { print $1; exit }' <<<"$sources")}"
if [ -z "$mirror" ]; then
  mirror="http://deb.debian.org/debian"
  echo "apt lists no $suite source here; bootstrapping from $mirror"
fi
[ -n "$sources" ] || sources="$mirror $suite"

tmp_base="${KV_FRESH_TMP:-/var/tmp}"
work="$(mktemp -d "$tmp_base/kv-fresh.XXXXXX")" || die "cannot make a folder in $tmp_base"
root="$work/root"
logs="$work/logs"
mkdir -p "$root" "$logs"
mounted=()

cleanup() {
  local rc=$? i
  trap - EXIT INT TERM
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" 2>/dev/null ||
      echo "fresh-check: could not unmount ${mounted[$i]}" >&2
  done
  # Never delete through a mount that is still there (it could be the host's /dev).
  if grep -q " ${root}[/ ]" /proc/mounts; then
    echo "fresh-check: mounts remain under $root; left in place" >&2
  elif [ "${KV_FRESH_KEEP:-0}" = 1 ]; then
    echo "fresh-check: root kept in $root"
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Runs a step with its output in a log; prints its time and, on failure, the end of the log.
step_times=()
run_step() {
  local name="$1" log="$logs/$1.log" start end rc
  shift
  say "$name"
  start=$(date +%s)
  "$@" >"$log" 2>&1
  rc=$?
  end=$(date +%s)
  step_times+=("$(printf '%-12s %4dm%02ds  %s' "$name" $(((end - start) / 60)) $(((end - start) % 60)) \
    "$([ $rc -eq 0 ] && echo ok || echo "FAILED ($rc)")")")
  echo "   $(((end - start) / 60))m$(((end - start) % 60))s, exit $rc"
  if [ $rc -ne 0 ]; then
    echo "   --- last lines of $name ---"
    tail -n 40 "$log" | sed 's/^/   /'
  fi
  return $rc
}

# A login-free, display-free shell in the new root with nothing of ours in its
# environment (no DISPLAY, no ccache directory, no compiler settings).
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "$1"
}

prepare_root() {
  cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  awk '{ print "deb " $1 " " $2 " main" }' <<<"$sources" >"$root/etc/apt/sources.list"
  # Packages must not start services in a chroot.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  mount -t proc proc "$root/proc" && mounted+=("$root/proc") || return 1
  mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys") || return 1
  mount --bind /dev "$root/dev" && mounted+=("$root/dev") || return 1
  mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts") || return 1
  mount -t tmpfs shm "$root/dev/shm" && mounted+=("$root/dev/shm") || return 1
  # A clean clone of what is committed: no build folder, no local changes.
  git clone -q --no-hardlinks "$repo" "$root/root/korvanth" &&
    git -C "$root/root/korvanth" checkout -q "$(git -C "$repo" rev-parse HEAD)"
}

echo "fresh-check of $(git -C "$repo" rev-parse --short HEAD) in $work"
echo "mirror: $mirror"
total_start=$(date +%s)

run_step debootstrap debootstrap --variant=minbase "$suite" "$root" "$mirror" ||
  die "debootstrap failed (log above)"
# prepare_root mounts into this shell's list, so it is not run through run_step.
say "prepare"
prepare_start=$(date +%s)
prepare_root >"$logs/prepare.log" 2>&1 || {
  cat "$logs/prepare.log"
  die "preparing the root failed"
}
prepare_time=$(($(date +%s) - prepare_start))
step_times+=("$(printf '%-12s %4dm%02ds  ok' prepare $((prepare_time / 60)) $((prepare_time % 60)))")

run_step test.sh in_root 'cd /root/korvanth && ./test.sh'
test_rc=$?
run_step run.sh in_root 'cd /root/korvanth && ./run.sh'
run_rc=$?

total_end=$(date +%s)
echo
say "times"
printf '   %s\n' "${step_times[@]}"
printf '   %-12s %4dm%02ds\n' total $(((total_end - total_start) / 60)) $(((total_end - total_start) % 60))
say "test summary"
grep -E 'tests passed|tests failed out of|^Total Test time' "$logs/test.sh.log" | sed 's/^/   /' ||
  echo "   (ctest did not run)"
grep -A 100 'The following tests FAILED' "$logs/test.sh.log" | sed 's/^/   /' || true
say "demo"
tail -n 3 "$logs/run.sh.log" | sed 's/^/   /'

if [ $test_rc -ne 0 ] || [ $run_rc -ne 0 ]; then
  echo "fresh-check: FAILED (test.sh exit $test_rc, run.sh exit $run_rc)"
  exit 1
fi
echo "fresh-check: passed"
