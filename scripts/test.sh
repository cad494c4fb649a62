#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
# The sanitized tree is compiled at -Og -g1 (VERDIGROVE_SANITIZE_FLAGS), so the optimiser's flow warnings
# fire, and warnings are errors (VERDIGROVE_WERROR): the tests are compiled once for both checks. Every
# target builds in unity batches with precompiled headers; mold links when installed. Through ccache
# (scripts/compiler-cache.sh), a build of the same commit in another folder is mostly cache hits.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
. scripts/compiler-cache.sh
BUILD=${BUILD_DIR:-build/test}
# Unity batches: the sanitized build parses each header once per batch instead of once per file.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVERDIGROVE_SANITIZE=ON -DVERDIGROVE_TESTS=ON \
  -DCMAKE_UNITY_BUILD=ON -DVERDIGROVE_WERROR=ON >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
