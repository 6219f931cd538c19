#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# The RPM recipe as an RPM system uses it: packs the source tarball (packaging/source_tarball.sh; two checkouts of one
# commit must give the same bytes), makes the source RPM from it with `rpmbuild -ts`, rebuilds that with
# `rpmbuild --rebuild --nodeps` (Debian's rpm database knows none of the build requirements, so they are not checked
# here) and runs rpmlint on the recipe, the source RPM and the rebuilt RPM. The rebuilt RPM must hold the program, the desktop entry, the metainfo, the icons, both manual pages,
# the copyright, the teacher's guide with its screenshots and the answer sheet, with the requirements written for Fedora, openSUSE and RED OS.
#   rpm_rebuild_test.sh SOURCE_DIR RECIPE VERSION
set -euo pipefail
source_dir=$(realpath "$1")
recipe=$(realpath "$2")
version=$3
source "$(dirname "$(realpath "$0")")/package_support.sh"
need_tools git rpmbuild rpmspec rpm rpmlint gzip tar timeout
make_work
top=$work/rpmbuild
rpmbuild_here=(rpmbuild --define "_topdir $top" --define "_smp_mflags -j4")

tarball=$work/kornyavka-$version.tar.gz
sh "$source_dir/packaging/source_tarball.sh" "$source_dir" "$recipe" "$tarball" || fail "cannot pack the source tarball"
entries=$(tar -tzf "$tarball")
grep -qx "kornyavka-$version/kornyavka.spec" <<<"$entries" || fail "the tarball has no kornyavka.spec on top"
grep -qx "kornyavka-$version/CMakeLists.txt" <<<"$entries" || fail "the tarball has no CMakeLists.txt on top"
say "source tarball: $(basename "$tarball"), $(wc -l <<<"$entries") entries"

# One commit gives one tarball: two checkouts of the last commit, in other folders, one under umask 077 and another
# time zone, pack to the same bytes.
git clone -q "$source_dir" "$work/checkout-a"
(umask 077 && git clone -q "$source_dir" "$work/другая папка")
mkdir "$work/a" "$work/b"
sh "$source_dir/packaging/source_tarball.sh" "$work/checkout-a" "$recipe" "$work/a/$(basename "$tarball")"
(umask 077 && TZ='<+1130>-11:30' sh "$source_dir/packaging/source_tarball.sh" "$work/другая папка" "$recipe" \
    "$work/b/$(basename "$tarball")")
cmp "$work/a/$(basename "$tarball")" "$work/b/$(basename "$tarball")" || fail "two checkouts of one commit pack different tarballs"
say "two checkouts of the last commit pack byte-identical tarballs"

timeout 300 "${rpmbuild_here[@]}" -ts "$tarball" >"$work/srpm.log" 2>&1 || { cat "$work/srpm.log" >&2; fail "rpmbuild -ts"; }
srpm=$(echo "$top"/SRPMS/kornyavka-"$version"-*.src.rpm)
[ -f "$srpm" ] || { cat "$work/srpm.log" >&2; fail "rpmbuild -ts made no source RPM"; }
say "source RPM: $(basename "$srpm")"
# What an RPM system must install to build it, as the recipe says outside ALT Linux.
build_requires=$(rpm -qpR "$srpm")
for needed in 'cmake(Qt6Widgets) >= 6.4' 'pkgconfig(fontconfig)' 'pkgconfig(xcb)' 'pkgconfig(dbus-1)' 'gcc-c++' 'make'; do
    grep -qxF "$needed" <<<"$build_requires" || fail "the source RPM does not build-require $needed: $(tr '\n' ' ' <<<"$build_requires")"
done

# The other systems' branches of the recipe, as their rpm would read them: ALT Linux (its vendor is "alt") with its own
# package names and no weak dependencies, openSUSE with its name of Qt's Wayland platform.
recipe_query() { rpmspec -q "$@" "$recipe" | sort | tr '\n' ' ' | sed 's/ $//'; }
expected='cmake >= 3.25 fontconfig-devel gcc-c++ gzip libdbus-devel libxcb-devel make qt6-base-devel >= 6.4'
[ "$(recipe_query --buildrequires --define '_vendor alt')" = "$expected" ] \
    || fail "on ALT the recipe build-requires '$(recipe_query --buildrequires --define '_vendor alt')', not '$expected'"
expected='fonts-ttf-liberation fonts-ttf-paratype-pt-sans'
[ "$(recipe_query --requires --define '_vendor alt')" = "$expected" ] \
    || fail "on ALT the recipe requires '$(recipe_query --requires --define '_vendor alt')', not '$expected'"
[ -z "$(recipe_query --qf '[%{RECOMMENDS}\n]' --define '_vendor alt')" ] || fail "on ALT the recipe recommends packages"
[ "$(recipe_query --qf '[%{RECOMMENDS}\n]' --define 'suse_version 1600')" = qt6-wayland ] \
    || fail "on openSUSE the recipe does not recommend qt6-wayland"
say "the recipe's branches for ALT Linux and openSUSE name their packages"

say "rpmbuild --rebuild --nodeps (this compiles the program)"
timeout 1200 "${rpmbuild_here[@]}" --rebuild --nodeps "$srpm" >"$work/rebuild.log" 2>&1 || {
    tail -n 80 "$work/rebuild.log" >&2
    fail "rpmbuild --rebuild --nodeps $(basename "$srpm")"
}
rpm_file=$(echo "$top"/RPMS/*/kornyavka-"$version"-*.rpm)
[ -f "$rpm_file" ] || { tail -n 40 "$work/rebuild.log" >&2; fail "the rebuild made no binary RPM: $rpm_file"; }
say "rebuilt: $(basename "$rpm_file")"
files=$(rpm -qlp "$rpm_file")
for file in /usr/bin/kornyavka /usr/share/applications/io.github.kornyavka.Kornyavka.desktop \
    /usr/share/metainfo/io.github.kornyavka.Kornyavka.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/io.github.kornyavka.Kornyavka.svg \
    /usr/share/icons/hicolor/48x48/apps/io.github.kornyavka.Kornyavka.png \
    /usr/share/man/man1/kornyavka.1.gz /usr/share/man/ru/man1/kornyavka.1.gz /usr/share/doc/kornyavka/copyright \
    /usr/share/doc/kornyavka/README.ru.md /usr/share/doc/kornyavka/answer-sheet.html \
    /usr/share/doc/kornyavka/docs/screenshots/menu.png; do
    grep -qxF "$file" <<<"$files" || fail "the rebuilt RPM has no $file: $(tr '\n' ' ' <<<"$files")"
done
requires=$(rpm -qpR "$rpm_file")
for needed in 'font(liberationsans)' 'font(ptsans)'; do
    grep -qxF "$needed" <<<"$requires" || fail "the rebuilt RPM does not require $needed"
done
rpm -qp --recommends "$rpm_file" | grep -qx 'qt6-qtwayland' || fail "the rebuilt RPM does not recommend qt6-qtwayland"
bash "$(dirname "$(realpath "$0")")/package_modes.sh" "$rpm_file" || fail "a mode in the rebuilt RPM is not as it should be"

# The RPM recipe, the source RPM (with the recipe inside) and the rebuilt RPM.
cat "$source_dir/packaging/kornyavka.rpmlintrc" "$(dirname "$(realpath "$0")")/rpm_rebuild.rpmlintrc" >"$work/rpmlintrc"
rpmlint -r "$work/rpmlintrc" "$recipe" "$srpm" "$rpm_file" >"$work/rpmlint.log" 2>&1 || true
cat "$work/rpmlint.log"
if grep -E ': [EW]: ' "$work/rpmlint.log" | grep -vE ': E: (no-signature|no-packager-tag)$' >"$work/rpmlint.found"; then
    fail "rpmlint: $(tr '\n' ' ' <"$work/rpmlint.found")"
fi
grep -qE '2 packages and 1 specfiles checked' "$work/rpmlint.log" || fail "rpmlint did not check the recipe and both RPMs"
say "passed"
