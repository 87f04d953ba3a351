#!/usr/bin/env bash
# Builds the browser edition (the core as WebAssembly and the page) into build-web/site and
# serves it on http://127.0.0.1:8080 with its gzip copies (scripts/web-serve.py; Ctrl+C stops the
# server). --build-only builds and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Debian's emscripten finds acorn for its last JavaScript pass only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f build-web/build.ninja ]; then
  emcmake cmake -S web -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build-web
if [ "${1:-}" = "--build-only" ]; then exit 0; fi
echo "Mimic in the browser: http://127.0.0.1:8080/"
exec python3 scripts/web-serve.py 8080 build-web/site
