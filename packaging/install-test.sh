#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and runs the installed programs
# from there: korvanth-master's help and a short headless demo, korvanth's
# help; then checks the desktop entry, AppStream data, MIME type, man pages and
# the host's systemd units with the validators that are installed
# (install-deps installs them all).
# Usage: install-test.sh CMAKE BUILD_DIR WORK_DIR GAMES_DIR DATA_DIR APP_ID
set -euo pipefail
cmake_cmd="$1" build="$2" work="$3" games="$4" data="$5" app_id="$6"
prefix=/usr
rm -rf "$work"
mkdir -p "$work"
export DESTDIR="$work/root"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake_cmd" --install "$build" --prefix "$prefix" >"$work/install.log" ||
  fail "install (see $work/install.log)"
root="$DESTDIR$prefix"
bin="$root/$games"
share="$root/$data"

for f in "$bin/korvanth" "$bin/korvanth-master" "$share/korvanth/media/MAPPA.BMP" \
  "$share/korvanth/help/index.html" "$share/korvanth/help/de/index.html" \
  "$share/korvanth/media/translations/korvanth_de.qm" "$share/applications/$app_id.desktop" \
  "$share/metainfo/$app_id.metainfo.xml" "$share/mime/packages/$app_id.xml" \
  "$share/icons/hicolor/48x48/apps/$app_id.png" "$share/icons/hicolor/256x256/apps/$app_id.png"; do
  [ -e "$f" ] || fail "not installed: ${f#"$DESTDIR"}"
done
# Help pages are not media; they are installed once, beside the media.
[ ! -e "$share/korvanth/media/help" ] || fail "help installed twice"

# Run from the install, with nothing of the build folder to lean on.
cd "$work"
"$bin/korvanth-master" --help | grep -q '^  demo ' || fail "korvanth-master --help"
"$bin/korvanth" --help | grep -q '^Usage: korvanth' || fail "korvanth --help"
"$bin/korvanth" --version | grep -q '^korvanth [0-9]' || fail "korvanth --version"
"$bin/korvanth-master" demo "$work/demo" --turns 2 --seed 7 >"$work/demo.log" ||
  fail "korvanth-master demo (see $work/demo.log)"
[ -f "$work/demo/KVGAME.DAT" ] || fail "the demo wrote no game file"

checked=()
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
  checked+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
  checked+=(appstreamcli)
fi
if command -v update-mime-database >/dev/null; then
  # A private copy of the MIME database with only our type: it must build
  # cleanly and know our type by the names a game writes.
  mkdir -p "$work/mime/packages"
  cp "$share/mime/packages/$app_id.xml" "$work/mime/packages/"
  out="$(update-mime-database -V "$work/mime" 2>&1)" || fail "update-mime-database: $out"
  ! grep -qi -E 'error|warning' <<<"$out" || fail "update-mime-database: $out"
  for glob in 'KVPLA?.DAT' 'KVOPN?.DAT' 'KVCLS?.DAT' 'KVGAME.DAT'; do
    grep -qiF "application/x-korvanth-turn:$glob" "$work/mime/globs2" || fail "no glob $glob"
  done
  checked+=(update-mime-database)
fi
if command -v man >/dev/null && [ -d "$root/share/man/man6" ]; then
  for page in korvanth korvanth-master; do
    f="$root/share/man/man6/$page.6.gz"
    [ -f "$f" ] || fail "no man page $page(6)"
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$f" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "man $page: $warnings"
    wide="$(LC_ALL=C.UTF-8 MANWIDTH=80 COLUMNS=80 man -E UTF-8 -l "$f" 2>/dev/null | awk 'length > 80')"
    [ -z "$wide" ] || fail "man $page is wider than 80 columns: $wide"
  done
  zcat "$root/share/man/man6/korvanth-master.6.gz" | grep -q '^\.SS demo' ||
    fail "korvanth-master(6) lacks the demo command"
  checked+=(man)
fi
for unit in korvanth-host.service korvanth-host.timer; do
  [ -f "$root/lib/systemd/user/$unit" ] || fail "not installed: /usr/lib/systemd/user/$unit"
done
if command -v systemd-analyze >/dev/null; then
  out="$(cd "$root/lib/systemd/user" &&
    systemd-analyze verify --man=no ./korvanth-host.service ./korvanth-host.timer 2>&1)" ||
    fail "systemd-analyze verify: $out"
  checked+=(systemd-analyze)
fi
echo "installed into $DESTDIR and ran from there; checked with: ${checked[*]:-no validators}"
