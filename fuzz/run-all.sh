#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds each, starting from
# its seed corpus. Usage: fuzz/run-all.sh BUILD_DIR SECONDS
set -euo pipefail
build="$1"
seconds="${2:-20}"
here="$(cd "$(dirname "$0")" && pwd)"
shopt -s nullglob
for exe in "$build"/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe")"
  work="$(mktemp -d)"
  seeds=()
  if [ -d "$here/corpus/$name" ]; then seeds+=("$here/corpus/$name"); fi
  echo "-- $name for ${seconds}s"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    "$work" "${seeds[@]}" >"$work.log" 2>&1 || { tail -50 "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done
echo "fuzzing: no crash"
