#!/usr/bin/env bash
# The browser edition's tests: builds the module and the page (scripts/web.sh --build-only),
# installs the test's npm packages from web/package-lock.json, and runs the page in headless
# Chromium against mimic-cli (built beforehand into build/, as scripts/test.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build-only
if [ ! -x build/tools/mimic-cli/mimic-cli ]; then
  echo "web-test: build mimic-cli first (cmake --build build)" >&2
  exit 1
fi
cd web
npm ci --no-audit --no-fund --loglevel=error
node --test --test-reporter=spec tests/
