#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Makes the .deb and the RPM of a built folder with cpack, for the package tests, in the usual builder's settings
# (umask 022, the C.UTF-8 locale, UTC); reproducible_test.sh builds them again in other settings and compares.
#   make_packages.sh BUILD_DIR OUT_DIR
# OUT_DIR is emptied first; it then holds exactly one .deb and one .rpm.
set -euo pipefail
build_dir=$(realpath "$1")
out=$(realpath -m "$2")
source "$(dirname "$(realpath "$0")")/package_support.sh"
need_tools cpack dpkg-deb rpmbuild
[ -x "$build_dir/kornyavka" ] || fail "$build_dir/kornyavka is not built"
rm -rf "$out"
mkdir -p "$out"
umask 022
(cd "$build_dir" && env LANG=C.UTF-8 LC_ALL= TZ=UTC timeout 300 cpack -G 'DEB;RPM' -B "$out" >"$out.log" 2>&1) || {
    cat "$out.log" >&2
    fail "cpack could not build the packages in $build_dir"
}
rm -rf "$out/_CPack_Packages"
debs=("$out"/*.deb)
rpms=("$out"/*.rpm)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
[ "${#rpms[@]}" -eq 1 ] && [ -f "${rpms[0]}" ] || fail "cpack made no single .rpm: ${rpms[*]}"
echo "make_packages: $(basename "${debs[0]}") and $(basename "${rpms[0]}") in $out"
