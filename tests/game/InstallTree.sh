#!/bin/sh
# The install tree on its own: `cmake --install` into a temporary prefix, then the installed game
# runs headless from a working folder outside the build tree, with no asset folder named to it,
# finds its assets beside bin/ and keeps its save under $XDG_DATA_HOME/studio. The desktop entry
# and the icon are where desktops look for them.
# Usage: InstallTree.sh BUILD_DIR
set -eu
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install tree: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" > "$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install failed"; }
prefix="$tmp/prefix"
[ -x "$prefix/bin/studio" ] || fail "no bin/studio"
[ -f "$prefix/share/studio/assets/data/menu.json" ] || fail "no assets in share/studio/assets"
[ -f "$prefix/share/applications/studio.desktop" ] || fail "no desktop entry"
[ -f "$prefix/share/icons/hicolor/scalable/apps/studio.svg" ] || fail "no icon"
grep -q '^Exec=studio$' "$prefix/share/applications/studio.desktop" || fail "the desktop entry does not start studio"
grep -q '^Icon=studio$' "$prefix/share/applications/studio.desktop" || fail "the desktop entry names another icon"
if command -v desktop-file-validate > /dev/null; then desktop-file-validate "$prefix/share/applications/studio.desktop"; fi

mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
env -u STUDIO_ASSET_DIR XDG_DATA_HOME="$tmp/xdg" HOME="$tmp/home" \
  "$prefix/bin/studio" --headless --frames 150 --seed 1 > "$tmp/run.log" 2>&1 || { cat "$tmp/run.log"; fail "the installed game failed"; }
if grep -E "not found|cannot be read|No such file" "$tmp/run.log"; then fail "the installed game misses some of its files"; fi
[ -f "$tmp/xdg/studio/prefs.json" ] || { ls -R "$tmp/xdg" "$tmp/home" 2>/dev/null; fail "no save under \$XDG_DATA_HOME/studio"; }
[ ! -e "$tmp/home/.local/share/studio" ] || fail "the save went under ~/.local/share despite XDG_DATA_HOME"
echo "install tree: the installed game ran from $prefix and saved under \$XDG_DATA_HOME/studio"
