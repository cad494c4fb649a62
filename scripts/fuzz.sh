#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (in build/fuzz, unity batches, warnings as
# errors) and runs each for SECONDS (default 60), one after the other (FUZZ_JOBS=N runs N at once, as CI
# does on its two cores), or only the TARGETs named. Stops at the first crash, leak or timeout; the input that
# caused it is kept in build/fuzz/findings/TARGET/ (rerun it with "build/fuzz/TARGET FILE"). New inputs
# found go to build/fuzz/corpus/TARGET and are used next time.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
. scripts/compiler-cache.sh
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(save_fuzzer movie_fuzzer film_header_fuzzer mp3_fuzzer input_script_fuzzer)
fi
BUILD=${FUZZ_BUILD_DIR:-build/fuzz}
# No precompiled headers: clang writes absolute paths into them, so every unit using one would miss the
# compiler cache in a clone in another folder.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVERDIGROVE_FUZZ=ON -DVERDIGROVE_TESTS=OFF -DVERDIGROVE_WERROR=ON \
  -DCMAKE_UNITY_BUILD=ON -DVERDIGROVE_PCH=OFF >/dev/null
cmake --build "$BUILD" --target "${targets[@]}" -j "${JOBS:-$(nproc)}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The readers of files write each input to a scratch file of their own.
export TMPDIR="$BUILD/tmp"
mkdir -p "$TMPDIR"

fuzz() {
  local target=$1 name=${1%_fuzzer}
  local corpus="$BUILD/corpus/$target" findings="$BUILD/findings/$target"
  mkdir -p "$corpus" "$findings"
  # New inputs go to the first corpus directory; the seeds in tests/fuzz stay as they are.
  if ! "$BUILD/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="tests/fuzz/$name.dict" -artifact_prefix="$findings/" "$corpus" "tests/fuzz/corpus/$name" \
    > "$BUILD/$target.log" 2>&1; then
    tail -n 60 "$BUILD/$target.log"
    echo "fuzz: $target failed; the input is kept in $findings/" >&2
    return 1
  fi
  echo "fuzz: $target for $seconds s: $(grep -E '^stat::number_of_executed_units' "$BUILD/$target.log" || true)"
}

failed=0
running=()
for target in "${targets[@]}"; do
  if ((failed)); then
    break
  fi
  fuzz "$target" &
  running+=($!)
  if ((${#running[@]} >= ${FUZZ_JOBS:-1})); then
    wait "${running[0]}" || failed=1
    running=("${running[@]:1}")
  fi
done
for pid in "${running[@]}"; do
  wait "$pid" || failed=1
done
if ((failed)); then
  exit 1
fi
echo "fuzz: no findings"
