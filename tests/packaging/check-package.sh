#!/usr/bin/env bash
# Installs the build into a staging folder and checks the layout, validates the desktop entry
# and the AppStream metadata, builds the Debian package and inspects it with dpkg-deb and
# lintian. Installs nothing on this machine.
# Usage: check-package.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=app.hailstand.Hailstand
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "== install layout"
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
expected=(
    usr/bin/hailstand
    usr/lib/hailstand/modules/hailstand-addressbook-eds.so
    usr/lib/hailstand/modules/hailstand-network.so
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg"
    usr/share/doc/hailstand/copyright
    usr/share/doc/hailstand/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
actual=$(cd "$work/stage" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
    fail "installed files differ from the expected layout:"
    diff <(echo "$wanted") <(echo "$actual") || true
fi
[ -x "$work/stage/usr/bin/hailstand" ] || fail "the program is not executable"
for size in 16 22 24 32 48 64 128 256; do
    png="$work/stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    # Width and height are big-endian words at offsets 16 and 20 of a PNG.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "$size px icon is $dims"
done
# The address book's and the network's libraries come with their modules, loaded on first use:
# never with the program.
if readelf -d "$work/stage/usr/bin/hailstand" | grep -Eq 'NEEDED.*lib(ebook|edataserver|camel|Qt6Network)'; then
    fail "the program links the address book's or the network's libraries"
fi
readelf -d "$work/stage/usr/lib/hailstand/modules/hailstand-addressbook-eds.so" | grep -q 'NEEDED.*libebook' ||
    fail "the address-book module does not link libebook"
readelf -d "$work/stage/usr/lib/hailstand/modules/hailstand-network.so" | grep -q 'NEEDED.*libQt6Network' ||
    fail "the network module does not link Qt Network"
# Installed stripped; the debug information is kept in the build tree by build id.
for installed in usr/bin/hailstand usr/lib/hailstand/modules/hailstand-addressbook-eds.so \
    usr/lib/hailstand/modules/hailstand-network.so; do
    readelf -S "$work/stage/$installed" | grep -q '\.debug_info' && fail "$installed is not stripped"
    build_id=$(readelf -n "$work/stage/$installed" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
    debug="$build/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
    if [ -z "$build_id" ] || ! readelf -S "$debug" 2>/dev/null | grep -q '\.debug_info'; then
        fail "the debug information of $installed was not kept (looked for $debug)"
    fi
done
grep -q '^License: Expat' "$work/stage/usr/share/doc/hailstand/copyright" ||
    fail "the copyright file does not grant the MIT (Expat) licence"
grep -q '<project_license>MIT</project_license>' "$work/stage/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream data does not name the licence"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/stage/usr/bin/hailstand" --version)
[ "$version" = "Hailstand @PROJECT_VERSION@" ] || fail "installed program says '$version'"

echo "== desktop-file-validate"
desktop-file-validate "$work/stage/usr/share/applications/$id.desktop" || fail "desktop entry"
grep -qx 'Exec=hailstand' "$work/stage/usr/share/applications/$id.desktop" ||
    fail "the desktop entry must start the installed program from the PATH"
# Menus, launchers and searches in the languages the program speaks: the entry and both actions.
for lang in de fr es; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=" "$work/stage/usr/share/applications/$id.desktop" ||
            fail "the desktop entry has no $key[$lang]"
    done
    [ "$(grep -c "^Name\[$lang\]=" "$work/stage/usr/share/applications/$id.desktop")" -eq 2 ] ||
        fail "the desktop entry's actions are not both named in $lang"
done

echo "== appstreamcli validate"
appstreamcli validate --no-net --pedantic "$work/stage/usr/share/metainfo/$id.metainfo.xml" ||
    fail "AppStream metadata"

echo "== Debian package"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >cpack.log 2>&1) || {
    cat "$work/cpack.log"
    fail "cpack"
}
deb=$(find "$work/package" -maxdepth 1 -name "hailstand_*.deb" | head -1)
if [ -z "$deb" ]; then
    fail "no package was built"
else
    contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
    if [ "$contents" != "$wanted" ]; then
        fail "package contents differ from the install layout:"
        diff <(echo "$wanted") <(echo "$contents") || true
    fi
    description=$(dpkg-deb -f "$deb" Description)
    echo "$description" | grep -q '^ ;' && fail "the package description has stray list separators"
    echo "$description" | grep -q '^ Hailstand is a small tray utility' ||
        fail "the package has no extended description"
    # The private module folder needs no ldconfig: the package has no maintainer scripts.
    dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Eq '(pre|post)(inst|rm)$' &&
        fail "the package has maintainer scripts"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libxcb1 libglib2.0-0 \
        libebook-1.2-[0-9]+ qt6-qpa-plugins libqt6svg6; do
        echo "$depends" | grep -Eq "(^|, )$lib( |,|$)" || fail "Depends lacks $lib"
    done
    echo "== lintian"
    lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all packaging checks passed"
