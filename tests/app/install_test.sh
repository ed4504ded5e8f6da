#!/bin/bash
# Installs the built game into a temporary prefix and starts it from there:
# program, assets, desktop entry and icon in place, and the assets it reads are
# the installed ones.
# usage: install_test.sh BUILD_DIR
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix/usr" >/dev/null || fail "cmake --install"
for f in bin/onet share/onet/assets/scenes/Home.json share/applications/onet.desktop \
         share/icons/hicolor/256x256/apps/onet.png; do
    [ -s "$prefix/usr/$f" ] || fail "$f was not installed"
done
head -c 8 "$prefix/usr/share/icons/hicolor/256x256/apps/onet.png" | od -An -tx1 | grep -q '89 50 4e 47' \
    || fail "the icon is not a PNG"
grep -qx 'Exec=onet' "$prefix/usr/share/applications/onet.desktop" || fail "desktop entry has no Exec"
grep -qx 'Icon=onet' "$prefix/usr/share/applications/onet.desktop" || fail "desktop entry has no Icon"

# The prefix moved elsewhere still finds its data beside the program.
mv "$prefix/usr" "$prefix/moved"
run() { (cd / && "$prefix/moved/bin/onet" --headless --seconds 0.5 --data-dir "$prefix/data" 2>&1); }
run >/dev/null || fail "the installed game does not start"
# Without the installed scenes it must fail: it did read the installed folder.
rm -r "$prefix/moved/share/onet/assets/scenes"
run >/dev/null && fail "the installed game read assets from somewhere else"
echo "install ok"
