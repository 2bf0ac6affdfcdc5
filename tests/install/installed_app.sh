#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed app: `cmake --install` into a temporary prefix puts the launcher, the AppStream
# file and the icons where the desktop looks for them, both validators accept them, and the
# installed binary, run with the source and build trees hidden, starts and draws its covers.
# Usage: installed_app.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2
id=org.sonavia.Sonavia
work=$(mktemp -d /tmp/sonavia-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/sonavia share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/64x64/apps/$id.png \
         share/icons/hicolor/128x128/apps/$id.png share/mime/packages/$id.xml; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"

# The file type of mixes: well-formed, and the MIME database built from it knows the glob and the
# magic. The launcher claims the type and "sonavia:" links, and xdg-open runs it with the link
# (here a stand-in "sonavia" on the PATH that writes down what it was given).
xmllint --noout "$prefix/share/mime/packages/$id.xml" || fail "xmllint of the MIME type"
mkdir -p "$work/mime/packages" "$work/fake" "$work/home"
cp "$prefix/share/mime/packages/$id.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>/dev/null || fail "update-mime-database"
grep -qx 'application/x-sonavia-mix' "$work/mime/types" || fail "the MIME type is not in the database"
grep -q 'application/x-sonavia-mix:\*\.sonaviamix' "$work/mime/globs2" || fail "no glob for *.sonaviamix"
grep -qa '"sonavia-mix"' "$work/mime/magic" || fail "no magic for a file of mixes"
cp -r "$prefix/share/applications" "$work/applications"
update-desktop-database "$work/applications"
grep -q 'x-scheme-handler/sonavia=org.sonavia.Sonavia.desktop' "$work/applications/mimeinfo.cache" \
  || fail "the launcher does not claim sonavia: links"
grep -q 'application/x-sonavia-mix=org.sonavia.Sonavia.desktop' "$work/applications/mimeinfo.cache" \
  || fail "the launcher does not claim files of mixes"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$work/opened" >"$work/fake/sonavia"
chmod +x "$work/fake/sonavia"
mkdir -p "$work/data" && mv "$work/applications" "$work/data/applications"
link='sonavia:mix?v=1&d=e30'
env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION DISPLAY="${DISPLAY:-:0}" PATH="$work/fake:$PATH" \
  XDG_CONFIG_HOME="$work/home" XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$work/data" \
  timeout 20 xdg-open "$link" >/dev/null 2>&1 || fail "xdg-open did not open a sonavia: link"
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
[ "$(cat "$work/opened" 2>/dev/null)" = "$link" ] || fail "xdg-open did not hand the link to the app"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
/usr/bin/python3 - "$prefix/share/icons/hicolor" "$id" <<'PY' || fail "icon sizes"
import sys
from PIL import Image
root, app = sys.argv[1:]
for size in (64, 128):
    with Image.open(f"{root}/{size}x{size}/apps/{app}.png") as im:
        assert im.size == (size, size), (size, im.size)
PY

# Run the installed copy with both trees out of reach: whatever it reads must come from itself.
printf '[General]\nOnBoaerding=false\n' >"$work/prefs.ini"
shot=$work/shot.png
command -v unshare >/dev/null && [ "$(id -u)" = 0 ] || fail "needs root and unshare to hide the source tree"
src=$(cd "$src" && pwd) build=$(cd "$build" && pwd)
unshare -m sh -c '
  # The build folder usually lies inside the source tree: hiding the source hides it too.
  case "$2/" in "$1"/*) ;; *) mount -t tmpfs none "$2" || exit 1 ;; esac
  mount -t tmpfs none "$1" &&
  exec "$3/bin/sonavia" -platform offscreen --settings "$4" --screenshot "$5" --screenshot-after 7000
' sh "$src" "$build" "$prefix" "$work/prefs.ini" "$shot" >"$work/app.log" 2>&1 \
  || { cat "$work/app.log" >&2; fail "the installed app did not run"; }
[ -s "$shot" ] || fail "no screenshot"

# The first cover of the grid lies below the greeting: it must hold a picture, not the card's
# plain fill that stands there when no picture arrived.
/usr/bin/python3 - "$shot" <<'PY' || { cp "$shot" "${SONAVIA_TEST_OUTPUT:-/tmp}/installed-app.png" 2>/dev/null; fail "the cover area is empty"; }
import sys
from PIL import Image, ImageStat
with Image.open(sys.argv[1]) as im:
    w, h = im.size
    area = im.convert("L").crop((int(w * 0.12), int(h * 0.27), int(w * 0.42), int(h * 0.5)))
    spread = ImageStat.Stat(area).stddev[0]
    print(f"cover area spread {spread:.1f}")
    sys.exit(0 if spread > 15 else 1)
PY
echo "installed app: ok"
