#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD=${BUILD_DIR:-build/bench}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERDIGROVE_TESTS=OFF -DVERDIGROVE_BENCH=ON >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
for b in "$BUILD"/*_bench; do "$b" "$@"; done
