#!/usr/bin/env bash
# Builds the game (Release, build/) and starts it. Without a display it runs
# the headless game-master demo instead.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the headless game-master demo instead."
  demo_dir="$(mktemp -d)"
  exec ./build/korvanth-master demo "$demo_dir" --gold 10000
fi
exec ./build/korvanth "$@"
