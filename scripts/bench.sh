#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them. Warnings do not stop the build (VERDIGROVE_WERROR=OFF),
# as in scripts/run.sh; CI builds the same benchmarks with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD=${BUILD_DIR:-build/bench}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERDIGROVE_TESTS=OFF -DVERDIGROVE_BENCH=ON \
  -DVERDIGROVE_WERROR=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
for b in "$BUILD"/*_bench; do "$b" "$@"; done
