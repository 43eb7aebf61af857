#!/usr/bin/env bash
# Installs the build in BUILD_DIR into a temporary prefix and starts the installed game from elsewhere, without a
# display, to show that it finds everything it needs beside itself.
set -euo pipefail
build=$(cd "${1:?usage: install_test.sh BUILD_DIR}" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/sevenfold bin/sevenfold-server share/sevenfold/assets/index.txt \
            share/sevenfold/assets/Web/policy.html share/sevenfold/assets/Web/logo.png \
            share/icons/hicolor/48x48/apps/org.sevenfold.game.png share/icons/hicolor/scalable/apps/org.sevenfold.game.svg \
            share/doc/sevenfold/CREDITS; do
    [ -s "$prefix/$file" ] || fail "$file is missing"
done
desktop="$prefix/share/applications/org.sevenfold.game.desktop"
grep -qx "Exec=\"$prefix/bin/sevenfold\"" "$desktop" || fail "the desktop entry does not start the installed game"
grep -qx 'Icon=org.sevenfold.game' "$desktop" || fail "the desktop entry names no icon"
# Every baked file that the index names was installed.
while IFS=$'\t' read -r _ file; do
    [ -f "$prefix/share/sevenfold/assets/$file" ] || fail "the asset $file is missing"
done < "$prefix/share/sevenfold/assets/index.txt"

cd /
[ "$("$prefix/bin/sevenfold" --version)" != "" ] || fail "--version printed nothing"
"$prefix/bin/sevenfold-server" --help >/dev/null || fail "the server does not start"

# The game runs its frames until it is stopped; a few seconds of them without an error line will do. Leaks at exit
# are for the soak to find, not this test: any other fault that a sanitizer reports fails it.
run_game() {
    HOME="$prefix/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        timeout 3 "$prefix/bin/sevenfold" --profile "$prefix/profile" --size 270x540 2>"$prefix/stderr"
}
status=0
run_game || status=$?
[ "$status" = 124 ] || { cat "$prefix/stderr" >&2; fail "the installed game ended with status $status"; }
if grep -qE '^error|ERROR: [A-Za-z]+Sanitizer|runtime error:' "$prefix/stderr"; then cat "$prefix/stderr" >&2; fail "the installed game logged an error"; fi

# And it was the installed assets that it used: without them it says so.
mv "$prefix/share/sevenfold" "$prefix/share/moved"
status=0
run_game || status=$?
[ "$status" = 1 ] && grep -q 'baked assets are missing' "$prefix/stderr" || fail "the game ran without its assets"
echo "installed and ran from $prefix"
