#!/usr/bin/env bash
# Installs what building, testing and running Mimic needs on Debian 12 (sudo when not root).
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
# libpng-dev: the PNG pictures of the raster surface.
# nlohmann-json3-dev: reading and writing run files (run/RunFile).
# clang-14 and libclang-rt-14-dev: the fuzz targets (libFuzzer) of scripts/fuzz.sh.
# libjpeg-dev: the JPEG pictures of Export As and mimic-cli export, and reading photos.
# libdlib-dev and libdlib-data: faces and their 68 landmarks in a photo (photo/), and the
# landmark model /usr/share/dlib/shape_predictor_68_face_landmarks.dat (a 63 MB download).
# qt6-svg-dev: the tests that draw exported SVG faces back through Qt's SVG renderer, and the
# scalable icon drawn at build time (tools/icongen).
# emscripten and node-acorn: the browser edition's module; chromium, nodejs and python3: its
# page, served locally and tested in headless Chromium (scripts/web.sh, scripts/web-test.sh).
# qt6-tools-dev and qt6-l10n-tools: lupdate and lrelease, which make and compile the English
# translation (app/translations); qt6-translations-l10n: Qt's own dialogs in Japanese.
# dpkg-dev, desktop-file-utils, appstream, man-db, file, shared-mime-info, xdg-utils: the Debian
# package (dpkg-shlibdeps) and the checks of the installed desktop entry, AppStream data, manual
# pages, icons and the run files' MIME type (scripts/install-test.sh).
PKGS="cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libpng-dev nlohmann-json3-dev libjpeg-dev libdlib-dev libdlib-data qt6-base-dev qt6-svg-dev fonts-ipafont-gothic
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  clang-14 libclang-rt-14-dev emscripten node-acorn chromium nodejs python3
  dpkg-dev desktop-file-utils appstream man-db file shared-mime-info xdg-utils"
# npm for the page tests' packages, unless the installed nodejs brings its own.
command -v npm >/dev/null 2>&1 || PKGS="$PKGS npm"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
