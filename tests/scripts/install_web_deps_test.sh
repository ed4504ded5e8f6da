#!/bin/bash
# The web libraries' recipes on a fake library in a private prefix: a compiler that fails
# leaves neither stamp nor library, a build that runs through stamps the library, a newer
# source or a changed recipe makes it stale, and a failed rebuild takes the old stamp away.
# usage: install_web_deps_test.sh SCRIPTS_DIR
scripts=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

export ONET_WEB_DEPS="$work/prefix"
source "$scripts/install-web-deps" || fail "cannot read install-web-deps"
set +e
libraries=(fake)
offered_version() { echo 1.0-1; }
fetch_source() {
  mkdir -p fake-1.0/debian
  echo "fake (1.0-1) unstable; urgency=low" >fake-1.0/debian/changelog
  echo "int f(void) { return 1; }" >fake-1.0/f.c
}
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "cc: internal compiler error" >&2\nexit 1\n' >"$work/bin/broken-cc"
printf '#!/bin/sh\nexec cc "$@"\n' >"$work/bin/good-cc"
chmod +x "$work/bin"/*
# As the real recipes: plain commands, the compiler's failure in the middle, a last step
# that works on its own.
build_fake() {
  "$compiler" -c f.c -o f.o
  ar rcs libfake.a f.o 2>/dev/null
  install -D -m 644 libfake.a "$prefix/lib/libfake.a" 2>/dev/null
  install -D -m 644 f.c "$prefix/include/fake.h"
}
# Called as the script calls it, plainly: a call under `if` or `&&` would switch off errexit.
build() { build_library fake >"$work/out" 2>&1; }

compiler="$work/bin/broken-cc"
build
[ $? -eq 0 ] && fail "a failing compiler counted as a build: $(cat "$work/out")"
grep -q "fake failed to build; logs in $prefix/src/fake/fake-1.0" "$work/out" ||
  fail "the failure does not name the library and its logs: $(cat "$work/out")"
[ -e "$prefix/stamps/fake" ] && fail "a failed build left a stamp"
[ -e "$prefix/lib/libfake.a" ] && fail "a failed build installed a library"
[ -z "$(first_stale)" ] && fail "the prefix counts as complete without the library"

compiler="$work/bin/good-cc"
build
[ $? -eq 0 ] || fail "a good build failed: $(cat "$work/out")"
grep -qx "built 1.0-1" "$prefix/stamps/fake" || fail "the stamp lacks the version built"
current fake || fail "a library just built is not current"

offered_version() { echo 1.0-2; }
current fake && fail "a newer source on the mirror leaves the library current"
offered_version() { echo 1.0-1; }
build_fake() {
  "$compiler" -O2 -c f.c -o f.o
  install -D -m 644 f.c "$prefix/include/fake.h"
}
current fake && fail "a changed recipe leaves the library current"

compiler="$work/bin/broken-cc"
build
[ -e "$prefix/stamps/fake" ] && fail "a failed rebuild kept the old stamp"
echo "install-web-deps ok"
