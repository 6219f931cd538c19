#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Checks the .deb and the RPM that make_packages.sh made from a release build folder, as a school computer would get
# them: names and versions, the .deb's dependencies and files, the modes in both, the hardening of the program
# inside each, the desktop entry, the AppStream file, lintian on the .deb, rpmlint on the RPM and the same files in
# both. Installs nothing on this machine.
#   package_test.sh SOURCE_DIR BUILD_DIR PACKAGES_DIR
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
packages=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
id=io.github.kornyavka.Kornyavka
package=kornyavka

source "$(dirname "$(realpath "$0")")/package_support.sh"
need_tools dpkg-deb desktop-file-validate appstreamcli lintian readelf objdump objcopy nm python3 rpm rpm2cpio cpio rpmlint \
    ar tar timeout
make_work

version=$(cache_value CMAKE_PROJECT_VERSION)
[ -n "$version" ] || fail "$build_dir/CMakeCache.txt names no project version"

deb=$(echo "$packages"/*.deb)
rpm_file=$(echo "$packages"/*.rpm)
[ -f "$deb" ] && [ -f "$rpm_file" ] || fail "$packages holds no single .deb and .rpm (make_packages.sh makes them)"
say "checking $(basename "$deb") and $(basename "$rpm_file")"
[ "$(basename "$deb")" = "${package}_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb" ] \
    || fail "$(basename "$deb") is not named package_version_architecture.deb"
rpm_field() { rpm -qp --qf "%{$1}" "$rpm_file"; }
[ "$(basename "$rpm_file")" = "$package-$(rpm_field VERSION)-$(rpm_field RELEASE).$(rpm_field ARCH).rpm" ] \
    || fail "$(basename "$rpm_file") is not named package-version-release.architecture.rpm"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the .deb has version $(dpkg-deb -f "$deb" Version), the project $version"
[ "$(rpm_field VERSION)" = "$version" ] || fail "the RPM has version $(rpm_field VERSION), the project $version"
# xz, as Debian's own packages are compressed.
ar t "$deb" | grep -qx 'data.tar.xz' || fail "the .deb's data is not xz-compressed: $(ar t "$deb" | tr '\n' ' ')"

say "the modes in both packages"
bash "$here/package_modes.sh" "$deb" "$rpm_file" || fail "a mode in the packages is not as it should be"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in 'fonts-liberation \(>= 1:2\.1\) \| fonts-liberation2' fonts-paratype libqt6widgets6 libxcb1 libdbus-1-3 libc6; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$build_dir/packaging/$id.metainfo.xml")
[ -n "$homepage" ] && [ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] \
    || fail "the .deb's Homepage '$(dpkg-deb -f "$deb" Homepage)' is not the metainfo's '$homepage'"

# The files as the package installs them.
contents="$work/contents"
dpkg-deb -x "$deb" "$contents"
for file in usr/bin/kornyavka "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" usr/share/doc/kornyavka/copyright usr/share/man/man1/kornyavka.1.gz \
    usr/share/man/ru/man1/kornyavka.1.gz; do
    [ -f "$contents/$file" ] || fail "the package has no $file"
done
for size in 16 32 48 128; do
    [ -f "$contents/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "the package has no ${size}x$size icon"
done
# The teacher's guide as the source has it, with every picture it shows, and the answer sheet as the build wrote it;
# both manual pages name the two. The RPM holds the same files (below).
doc=usr/share/doc/kornyavka
for file in README.ru.md answer-sheet.html; do
    [ -f "$contents/$doc/$file" ] || fail "the package has no $doc/$file"
done
cmp -s "$contents/$doc/README.ru.md" "$source_dir/README.ru.md" || fail "the packaged README.ru.md is not the source's"
cmp -s "$contents/$doc/answer-sheet.html" "$build_dir/docs/answer-sheet.html" || fail "the packaged answer sheet is not the build's"
for picture in "$source_dir"/docs/screenshots/*.png; do
    cmp -s "$picture" "$contents/$doc/docs/screenshots/$(basename "$picture")" || fail "the package has no $doc/docs/screenshots/$(basename "$picture")"
done
while read -r link; do
    [ -f "$contents/$doc/$link" ] || fail "the guide shows $link, which the package does not hold"
done < <(grep -oE '\]\([^)#]+\.(png|jpg|svg)\)' "$contents/$doc/README.ru.md" | sed 's/^](//; s/)$//')
for page in usr/share/man/man1/kornyavka.1.gz usr/share/man/ru/man1/kornyavka.1.gz; do
    for file in README.ru.md answer-sheet.html; do
        # roff writes a hyphen that is typed as \-
        zcat "$contents/$page" | grep -qF ".I /$doc/${file//-/\\-}" || fail "$page does not point to /$doc/$file"
    done
done
if readelf -d "$contents/usr/bin/kornyavka" | grep -E 'RPATH|RUNPATH'; then
    fail "the installed program carries a library search path"
fi
# Qt's private API ties a program to one exact Qt release (qt6-base-abi), and apt refuses the package on any other.
if grep -q 'qt6-base-abi' <<<"$depends"; then
    fail "the package depends on one exact Qt release: $depends"
fi
private=$(objdump -T "$contents/usr/bin/kornyavka" | grep -F 'Qt_6_PRIVATE_API' | head -n 3 || true)
[ -z "$private" ] || fail "the installed program uses Qt's private API: $private"

say "the hardening of the built program and of the program in each package"
rpm_contents="$work/rpm-contents"
mkdir "$rpm_contents"
(cd "$rpm_contents" && rpm2cpio "$rpm_file" | cpio --extract --make-directories --quiet) || fail "cannot unpack $(basename "$rpm_file")"
python3 "$here/hardening_test.py" --compile-commands "$build_dir/compile_commands.json" \
    --same-code-as "$build_dir/kornyavka" "$build_dir/kornyavka" "$contents/usr/bin/kornyavka" \
    "$rpm_contents/usr/bin/kornyavka" >"$work/hardening.log" 2>&1 || {
    cat "$work/hardening.log" >&2
    fail "a program lacks a protection"
}
say "hardening: $(tail -n 1 "$work/hardening.log")"

say "the desktop entry and the metainfo in English and in Russian"
entry=$contents/usr/share/applications/$id.desktop
for key in Name GenericName Comment Keywords; do
    grep -q "^$key=." "$entry" && grep -q "^$key\[ru\]=." "$entry" || fail "the desktop entry lacks $key or $key[ru]"
done
grep -qx 'Name=Kornyavka' "$entry" && grep -qx 'Name\[ru\]=Корнявка' "$entry" || fail "the desktop entry's names are not Kornyavka and Корнявка"
# Each text of the metainfo (name, summary, each paragraph of the description and of each release's notes, each
# screenshot's caption) in English, with its Russian translation beside it.
python3 - "$contents/usr/share/metainfo/$id.metainfo.xml" <<'PYTHON' || fail "the metainfo is not in both languages"
import sys
import xml.etree.ElementTree as ET
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(sys.argv[1]).getroot()
faults = []
def both(parent, tag, where):
    english = [e for e in parent.findall(tag) if LANG not in e.attrib]
    russian = [e for e in parent.findall(tag) if e.get(LANG) == "ru"]
    if not english or len(english) != len(russian):
        faults.append(f"{where}: {len(english)} <{tag}> in English, {len(russian)} in Russian")
both(root, "name", "component")
both(root, "summary", "component")
both(root.find("description"), "p", "description")
for release in root.iter("release"):
    both(release.find("description"), "p", f"release {release.get('version')}")
for shot in root.iter("screenshot"):
    both(shot, "caption", "screenshot")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
PYTHON

say "desktop-file-validate"
output=$(desktop-file-validate "$contents/usr/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $output"
[ -z "$output" ] || fail "desktop-file-validate: $output"

say "appstreamcli validate --no-net --strict"
# Pedantic notes pass (see packaging/README.md); infos, warnings and errors fail. The same check as metainfo_test.
bash "$here/metainfo_test.sh" appstreamcli "$contents/usr/share/metainfo/$id.metainfo.xml" \
    || fail "appstreamcli found issues in the metainfo file"

say "lintian"
# Overridden tags (with their reason, in the package) pass; an error or a warning fails.
timeout 300 lintian --fail-on error,warning --display-info --pedantic "$deb" \
    || fail "lintian found errors or warnings in $(basename "$deb")"

say "the RPM: its metadata, rpmlint, and the files of the .deb"
description=$(dpkg-deb -f "$deb" Description)
for field in "LICENSE MIT" "GROUP Education" "URL $homepage" "SUMMARY ${description%%$'\n'*}"; do
    [ "$(rpm_field "${field%% *}" | tr '[:upper:]' '[:lower:]')" = "$(tr '[:upper:]' '[:lower:]' <<<"${field#* }")" ] \
        || fail "the RPM's ${field%% *} is '$(rpm_field "${field%% *}")', not '${field#* }'"
done
grep -q "six variants" <<<"$(rpm_field DESCRIPTION)" || fail "the RPM has no description of the program: $(rpm_field DESCRIPTION)"
# The faces by the capabilities that the RPM font packages provide (fontconfig's family names).
requires=$(rpm -qpR "$rpm_file")
for face in liberationsans ptsans; do
    grep -qxF "font($face)" <<<"$requires" || fail "the RPM does not require font($face): $(tr '\n' ' ' <<<"$requires")"
done
# Errors and warnings fail, except those packaging/kornyavka.rpmlintrc filters with their reasons and the two that
# only the publisher can answer.
rpmlint -r "$source_dir/packaging/kornyavka.rpmlintrc" "$rpm_file" >"$work/rpmlint.log" 2>&1 || true
if grep -E ': [EW]: ' "$work/rpmlint.log" | grep -vE ': E: (no-signature|no-packager-tag)$' >"$work/rpmlint.found"; then
    cat "$work/rpmlint.log" >&2
    fail "rpmlint: $(tr '\n' ' ' <"$work/rpmlint.found")"
fi
grep -q 'packages and 0 specfiles checked' "$work/rpmlint.log" || { cat "$work/rpmlint.log" >&2; fail "rpmlint did not check the RPM"; }
# The same files with the same modes in both; of the folders, the RPM owns only its own.
deb_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $1, $6 }' | sort)
rpm_files=$(rpm -qlvp "$rpm_file" | awk '$1 !~ /^d/ { print $1, $NF }' | sort)
[ "$deb_files" = "$rpm_files" ] || fail "the RPM and the .deb hold different files:
$(diff <(echo "$deb_files") <(echo "$rpm_files"))"
rpm_folders=$(rpm -qlvp "$rpm_file" | awk '$1 ~ /^d/ { print $NF }')
[ "$rpm_folders" = "/usr/share/doc/$package
/usr/share/doc/$package/docs
/usr/share/doc/$package/docs/screenshots" ] || fail "the RPM owns folders that are not its own, or not all of them: $rpm_folders"
say "$(wc -l <<<"$rpm_files") files in each; rpmlint: $(grep -c ': E: ' "$work/rpmlint.log") errors (no signature, no packager), no warnings"

# The times inside come from the last commit (packaging/cpack_project.cmake.in), unless the caller set them.
expected_epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct -- . 2>/dev/null || true)}
if [ -n "$expected_epoch" ] && [ "$(rpm_field BUILDTIME)" != "$expected_epoch" ]; then
    fail "the RPM's build time $(rpm_field BUILDTIME) is not SOURCE_DATE_EPOCH or the last commit's time, $expected_epoch"
fi
say "passed"
