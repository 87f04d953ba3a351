#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS on a scratch copy of its corpus (tests/fuzz/corpus/<t>/
# is only read). Findings go to build-fuzz/artifacts/. Exit status 1 if any target failed.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      default: 60 seconds, every target
# Environment: FUZZ_BUILD_DIR (default build-fuzz), FUZZ_JOBS (parallel targets, default 1),
# FUZZ_KEEP_CORPUS=1 to keep the grown scratch corpora between runs.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-60}"
shift || true
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then TARGETS=(fuzz_reader fuzz_render fuzz_breed fuzz_cli fuzz_raster fuzz_runfile fuzz_photo); fi
BUILD="${FUZZ_BUILD_DIR:-build-fuzz}"
JOBS="${FUZZ_JOBS:-1}"

CXX_CLANG="$(command -v clang++-14 || command -v clang++)"
CC_CLANG="$(command -v clang-14 || command -v clang)"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$CXX_CLANG" -DCMAKE_C_COMPILER="$CC_CLANG" \
  -DMIMIC_FUZZ=ON -DMIMIC_SANITIZE=ON -DMIMIC_BUILD_APP=ON -DMIMIC_BUILD_BENCH=OFF >/dev/null
known="$(ninja -C "$BUILD" -t targets all)"
available=()
for t in "${TARGETS[@]}"; do
  if grep -q "^$t:" <<<"$known"; then available+=("$t"); else
    echo "fuzz.sh: no target $t in this build, skipped" >&2
  fi
done
ninja -C "$BUILD" -j2 "${available[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$BUILD/artifacts" "$BUILD/logs"

run_one() {
  local t="$1" name="${1#fuzz_}"
  local seeds="tests/fuzz/corpus/$name" work="$BUILD/corpus/$name"
  [ "${FUZZ_KEEP_CORPUS:-0}" = 1 ] || rm -rf "$work"
  mkdir -p "$work"
  local opts=(-max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 -timeout=20
              -rss_limit_mb=2560 -artifact_prefix="$BUILD/artifacts/$name-")
  [ -f "tests/fuzz/$name.options" ] && read -r -a extra < "tests/fuzz/$name.options" && opts+=("${extra[@]}")
  [ -f "tests/fuzz/$name.dict" ] && opts+=(-dict="tests/fuzz/$name.dict")
  local log="$BUILD/logs/$name.log"
  if "$BUILD/tests/fuzz/$t" "${opts[@]}" "$work" "$seeds" >"$log" 2>&1; then
    echo "$t: ok  $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs," \
      "$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n1), corpus $(ls "$work" | wc -l)"
  else
    echo "$t: FAILED, see $log"; tail -n 40 "$log"; return 1
  fi
}

status=0
pids=()
for t in "${available[@]}"; do
  if [ "$JOBS" -gt 1 ]; then
    run_one "$t" & pids+=($!)
    if [ ${#pids[@]} -ge "$JOBS" ]; then wait "${pids[0]}" || status=1; pids=("${pids[@]:1}"); fi
  else
    run_one "$t" || status=1
  fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
