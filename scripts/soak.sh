#!/usr/bin/env bash
# Soak of the breeding and drawing core under AddressSanitizer and UndefinedBehaviorSanitizer:
# mimic-cli (from the sanitizer build) breeds 99 generations from pseudo-random selection lists
# (fixed seeds; 1 to 6 faces, now and then up to 48, some from older generations), drawing page
# 0 after every generation, then traces, paints or outputs the last one; every fourth run also
# tries a 100th generation, which must end with the limit message and status 255. Any
# sanitizer report, crash or other status fails the soak.
#   scripts/soak.sh [RUNS] [FIRST_SEED]        default: 20 runs from seed 1
# Environment: ASAN_BUILD_DIR (default build-asan; built by scripts/sanitize.sh), SOAK_DATA
# (starting faces, default Data/ of the project).
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${1:-20}"
FIRST="${2:-1}"
BUILD="${ASAN_BUILD_DIR:-build-asan}"
DATA="$(cd "${SOAK_DATA:-Data}" && pwd)"
CLI="$PWD/$BUILD/tools/mimic-cli/mimic-cli"
if [ ! -x "$CLI" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIMIC_SANITIZE=ON \
    -DMIMIC_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="-fsanitize=float-cast-overflow" >/dev/null
  cmake --build "$BUILD" --target mimic-cli
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/robustness/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:abort_on_error=1"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
ln -s "$DATA" "$WORK/Data"
mkdir "$WORK/Output"

# The --select arguments of one run: COUNT lists, one per line, from SEED.
selections() {
  awk -v seed="$1" -v count="$2" 'BEGIN {
    srand(seed)
    for (k = 0; k < count; k++) {
      n = (rand() < 0.1) ? 1 + int(rand() * 48) : 1 + int(rand() * 6)
      if (n > 24 * (k + 1)) n = 24 * (k + 1)
      split("", used); list = ""
      for (i = 0; i < n; i++) {
        do {
          r = rand()
          if (r < 0.7) g = k
          else if (r < 0.85) g = k - int(rand() * 4)
          else g = int(rand() * (k + 1))
          if (g < 0) g = 0
          p = int(rand() * 24)
        } while ((g ":" p) in used)
        used[g ":" p] = 1
        list = list (i ? "," : "") g ":" p
      }
      print list
    }
  }'
}

failed=0
total_start=$(date +%s)
for ((run = 0; run < RUNS; run++)); do
  seed=$((FIRST + run))
  mapfile -t lists < <(selections "$seed" 100)
  args=()
  for ((k = 0; k < 99; k++)); do args+=(--select "${lists[$k]}"); done
  case $((seed % 4)) in
    0) command=(trace-page 99 $((40 + seed % 200)) $((seed % 5))) ;;
    1) command=(sheet 99 $((20 + seed % 120)) "$WORK/sheet.png") ;;
    2) command=(output 99:$((seed % 24))) ;;
    3) command=(dump 99) ;;
  esac
  start=$(date +%s)
  status=0
  "$CLI" -C "$WORK" "${args[@]}" "${command[@]}" >"$WORK/out" 2>"$WORK/err" || status=$?
  expected_err="mimic-cli: これが最後の世代です"
  verdict=ok
  if [ "$status" -ne 0 ] || grep -qE "Sanitizer|runtime error" "$WORK/err"; then verdict=FAILED; fi
  if [ "$(head -n1 "$WORK/err")" != "$expected_err" ]; then verdict=FAILED; fi
  limit=""
  if [ $((seed % 4)) -eq 0 ]; then
    lstatus=0
    "$CLI" -C "$WORK" "${args[@]}" --select "${lists[99]}" dump 0 >"$WORK/out2" 2>"$WORK/err2" || lstatus=$?
    limit=", 100th generation: status $lstatus"
    if [ "$lstatus" -ne 255 ] || ! grep -q "許容された世代数を超えました" "$WORK/err2" ||
       grep -qE "Sanitizer|runtime error" "$WORK/err2" || [ -s "$WORK/out2" ]; then
      verdict=FAILED; cat "$WORK/err2" >&2
    fi
  fi
  echo "run $((run + 1))/$RUNS seed $seed: ${command[0]}, status $status$limit, $(( $(date +%s) - start )) s: $verdict"
  if [ "$verdict" != ok ]; then failed=$((failed + 1)); tail -n 30 "$WORK/err" >&2; fi
done
echo "soak: $RUNS runs, $((RUNS * 99)) generations bred and drawn, $failed failed," \
  "$(( $(date +%s) - total_start )) s"
[ "$failed" -eq 0 ]
