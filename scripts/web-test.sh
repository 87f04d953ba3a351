#!/usr/bin/env bash
# The browser edition's tests: builds the module and the page (scripts/web.sh --build-only),
# installs the test's npm packages from web/package-lock.json, and runs the page in headless
# Chromium against mimic-cli from the desktop build (built beforehand, as scripts/test.sh does).
# Usage: scripts/web-test.sh [BUILD_DIR]   (the desktop build holding mimic-cli; default build)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="$(pwd)/${1:-build}/tools/mimic-cli/mimic-cli"
scripts/web.sh --build-only
if [ ! -x "$cli" ]; then
  echo "web-test: build mimic-cli first (cmake --build ${1:-build}); no $cli" >&2
  exit 1
fi
export MIMIC_CLI="$cli"
cd web
npm ci --no-audit --no-fund --loglevel=error
node --test --test-reporter=spec tests/
