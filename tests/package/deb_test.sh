#!/usr/bin/env bash
# Builds the Debian package from a built tree, installs it with dpkg into a scratch root, and checks it as
# a player's machine would see it: the program and its resources where the menu entry and the software
# centre look, the validators content, the game playing from there, and nothing left behind on removal.
# usage: deb_test.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 app_id=$3
work=$build/package_test
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == budni ]] || fail "the package is not named budni"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
names=()
IFS=',' read -ra clauses <<<"$depends"
for clause in "${clauses[@]}"; do
  name=$(sed -E 's/^ *([^ (|]+).*/\1/' <<<"$clause")
  names+=("$name")
  # Every dependency is a real Debian package, the one named by hand too: here they are all installed.
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" ||
    fail "dependency $name is not an installed package on this machine"
done
# fonts-dejavu-core is named by hand; the SDL and SQLite libraries come from what the program links.
for needed in fonts-dejavu-core libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libc6; do
  [[ " ${names[*]} " == *" $needed "* ]] || fail "Depends lacks $needed: $depends"
done
if dpkg-deb -c "$deb" | grep -qiE '\.(ttf|otf)$'; then fail "the package carries font files"; fi

# A dpkg database of its own makes the scratch folder a root to install into and remove from.
root=$work/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --log=/dev/null --force-not-root --force-depends "$@" >>"$work/dpkg.log" 2>&1; }
dpkg_root -i "$deb" || { cat "$work/dpkg.log"; fail "dpkg could not install the package"; }

usr=$root/usr
for f in bin/budni share/budni/Russian/Passerby.xml share/applications/$app_id.desktop \
  share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/$app_id.svg; do
  [[ -f $usr/$f ]] || fail "not installed: /usr/$f"
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [[ -f $icon ]] || fail "no ${size} px icon"
  read -r w h < <(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$icon")
  [[ $w == "$size" && $h == "$size" ]] || fail "the ${size} px icon is ${w}x${h}"
done

desktop=$usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
# Checks the listing together with the menu entry and the icon it names.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the software-centre listing"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ -x $usr/bin/$exec_name ]] || fail "the menu entry starts $exec_name, which is not in /usr/bin"
[[ $icon_name == "$app_id" ]] || fail "the menu entry names the icon $icon_name"

[[ $("$usr/bin/budni" --version) == "budni $version" ]] || fail "--version says $("$usr/bin/budni" --version)"
# The installed program reads the installed resources, not the source tree it was built from: a line
# changed in the installed copy is the line the passer-by says.
marker="Проверка установленной игры"
python3 - "$usr/share/budni/Russian/Passerby.xml" "$marker" <<'EOF'
import re, sys
path, marker = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
changed = re.sub(r'npc="[^"]*"', f'npc="{marker}"', text, count=1)
assert changed != text, "no line to change in " + path
open(path, "w", encoding="utf-8").write(changed)
EOF
printf 'scene Street\ntap Passerby\nexpect-shown "%s"\nquit\n' "$marker" >"$work/passerby.txt"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$usr/bin/budni" --headless --script "$work/passerby.txt" ||
  fail "the installed program does not play from its installed resources"

# Removal takes every file it brought (the edited conversation too), leaving only dpkg's own records.
dpkg_root --purge budni || { cat "$work/dpkg.log"; fail "dpkg could not remove the package"; }
left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o -print | grep -v -x -e "$root" -e "$root/var" -e "$root/var/lib" || true)
[[ -z $left ]] || fail "removal left behind: $left"
echo "package $(basename "$deb"): installs, validates, plays, removes clean"
