#!/usr/bin/env bash
# Builds the Debian package from the build folder, installs it with apt-get as a user would,
# checks the installed programs and files, and removes it again together with anything apt
# pulled in for it: the machine is left as it was, also when a check fails.
# Usage: scripts/install-test.sh [BUILD_DIR]   (default build; scripts/test.sh builds it first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
APT=(env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=300)

# One package test at a time on this machine (engineers and CI share it).
exec 9>"${TMPDIR:-/tmp}/mimic-install-test.lock"
flock 9

if dpkg-query -W -f='${Status}' mimic 2>/dev/null | grep -q "install ok installed"; then
  echo "install-test: a mimic package is installed already; remove it first" >&2
  exit 1
fi

work=$(mktemp -d)
before="$work/packages-before"
dpkg-query -W -f='${Package}\n' | sort >"$before"
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then
    $SUDO "${APT[@]}" purge mimic >/dev/null
    # Whatever the installation added besides mimic goes too.
    added=$(dpkg-query -W -f='${Package}\n' | sort | comm -13 "$before" -)
    if [ -n "$added" ]; then $SUDO "${APT[@]}" purge $added >/dev/null; fi
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "install-test: $*" >&2
  exit 1
}

echo "== package"
(cd "$build" && rm -f mimic_*.deb && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/mimic_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "Depends lacks the Qt libraries"
# (Whole listings are read before grep looks: grep -q closing a pipe early would fail it.)
dpkg-deb -c "$deb" >"$work/contents"
grep -q "\./usr/share/doc/mimic/copyright$" "$work/contents" || fail "no copyright file"

echo "== apt-get install $(basename "$deb")"
installed=1
$SUDO "${APT[@]}" install "$deb" >/dev/null

echo "== installed files"
desktop=/usr/share/applications/io.mimicfaces.Mimic.desktop
metainfo=/usr/share/metainfo/io.mimicfaces.Mimic.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo" >/dev/null || appstreamcli validate --no-net "$metainfo"
for page in mimic mimic-cli; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "/usr/share/man/man1/$page.1.gz" >/dev/null \
    2>"$work/man-warnings"
  if [ -s "$work/man-warnings" ]; then cat "$work/man-warnings" >&2; fail "$page(1) has warnings"; fi
done
for side in 16 22 24 32 48 64 128 256; do
  icon=/usr/share/icons/hicolor/${side}x${side}/apps/io.mimicfaces.Mimic.png
  file "$icon" | grep -q "PNG image data, $side x $side" || fail "icon $icon"
done
grep -q "<svg" /usr/share/icons/hicolor/scalable/apps/io.mimicfaces.Mimic.svg || fail "no SVG icon"
[ -f /usr/share/mimic/Data/facedata24/haegiwa.txt ] || fail "starting faces not installed"

echo "== the run files' type"
# The package's MIME entry reached the database (shared-mime-info's trigger), the desktop entry
# is the type's default program (desktop-file-utils' trigger), and the type has the icon.
grep -q "^50:application/x-mimic-run:\*\.mimic$" /usr/share/mime/globs2 ||
  fail "the MIME database has no application/x-mimic-run for *.mimic"
grep -q "<icon name=\"io.mimicfaces.Mimic\"" /usr/share/mime/packages/io.mimicfaces.Mimic.xml ||
  fail "the run files' type has no icon"
[ -f /usr/share/icons/hicolor/48x48/mimetypes/application-x-mimic-run.png ] ||
  fail "no icon under the type's own name"
mkdir -p "$work/mimehome"
default=$(env HOME="$work/mimehome" XDG_CONFIG_HOME="$work/mimehome/.config" \
  XDG_DATA_HOME="$work/mimehome/.local/share" xdg-mime query default application/x-mimic-run)
[ "$default" = io.mimicfaces.Mimic.desktop ] ||
  fail "xdg-mime query default application/x-mimic-run says '$default'"
grep -q "Mimic" /usr/share/mimic/manual/index.html || fail "the manual F1 shows is not installed"

# A user with nothing in the current folder and a Pictures folder of their own.
mkdir -p "$work/empty" "$work/home" "$work/config"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$work/config/user-dirs.dirs"
as_user=(env HOME="$work/home" XDG_CONFIG_HOME="$work/config")
cd "$work/empty"

echo "== installed mimic-cli from an empty folder"
"${as_user[@]}" mimic-cli --version | grep -q "^mimic-cli (Mimic) $version$" || fail "mimic-cli --version"
"${as_user[@]}" mimic-cli --select 0:3,0:5 dump 1 >"$work/installed.dump"
"$build/tools/mimic-cli/mimic-cli" -C "$OLDPWD" --select 0:3,0:5 dump 1 >"$work/built.dump"
cmp -s "$work/installed.dump" "$work/built.dump" || fail "the installed faces breed differently"
"${as_user[@]}" mimic-cli --select 0:3 output 1:2 2>"$work/output.err" || {
  cat "$work/output.err" >&2
  fail "mimic-cli output"
}
for name in mimicesakuhin.bmp mimicesakuhin_big.bmp face.txt haegiwa.txt kamiyouso.txt \
  colordata.txt Rireki.txt; do
  [ -f "$work/home/Bilder/Mimic/$name" ] || fail "no $name in the Pictures folder's Mimic/"
done
[ -z "$(ls -A "$work/empty")" ] || fail "the empty folder got files"

echo "== installed mimic"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM mimic --version | grep -q "^Mimic $version$" ||
  fail "mimic --version without a display"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM mimic --help >"$work/help"
grep -q -- "--output <dir>" "$work/help" || fail "mimic --help without a display"
status=0
"${as_user[@]}" QT_QPA_PLATFORM=offscreen mimic --bogus 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "an unknown option ended with $status, not 2"
# Started for a moment: still running when stopped, and no start-up failure reported. A run
# whose faces are missing shows its message (and waits in its box), so check that this is seen.
status=0
"${as_user[@]}" QT_QPA_PLATFORM=offscreen timeout 4 mimic --data "$work/nowhere" \
  2>"$work/mimic.err" || status=$?
grep -q "^mimic: can't open face data file" "$work/mimic.err" || fail "a failed start is not reported"
status=0
"${as_user[@]}" QT_QPA_PLATFORM=offscreen timeout 4 mimic 2>"$work/mimic.err" || status=$?
[ "$status" = 124 ] || { cat "$work/mimic.err" >&2; fail "mimic ended with $status within 4 s"; }
if grep -q "^mimic:" "$work/mimic.err"; then cat "$work/mimic.err" >&2; fail "mimic reported a failure"; fi

echo "== removing the package"
cd /
$SUDO "${APT[@]}" purge mimic >/dev/null
installed=0
[ ! -e /usr/bin/mimic ] || fail "mimic still installed"
after=$(dpkg-query -W -f='${Package}\n' | sort | comm -13 "$before" -)
if [ -n "$after" ]; then
  $SUDO "${APT[@]}" purge $after >/dev/null
fi
echo "install-test: passed"
