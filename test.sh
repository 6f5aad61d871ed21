#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
export QT_QPA_PLATFORM=offscreen
export QTEST_FUNCTION_TIMEOUT=60000
cd build
ctest --output-on-failure -j "$(nproc)"
