#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then the Debian package is
# built, installed, checked and removed; then the same tests in the sanitizer build
# (AddressSanitizer and UndefinedBehaviorSanitizer), a short run of each fuzz target and the
# soak of mimic-cli under the sanitizers.
# Environment: FUZZ_SMOKE_SECONDS (per fuzz target, default 45), SOAK_RUNS (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j2
echo "== the browser edition in headless Chromium"
scripts/web-test.sh

echo "== the Debian package: installed, checked and removed again"
scripts/install-test.sh build

echo "== sanitizer build: every test under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/sanitize.sh
echo "== fuzz smoke runs"
scripts/fuzz.sh "${FUZZ_SMOKE_SECONDS:-45}"
echo "== soak"
scripts/soak.sh "${SOAK_RUNS:-20}"
