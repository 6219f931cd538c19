#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Two builders of one commit get byte-identical packages. The packages of BUILD_DIR (made by make_packages.sh with
# umask 022, in C.UTF-8 and UTC) are compared with cmp to those of a second build of the same sources, configured,
# compiled and packed with what differs between builders changed: umask 077, a Russian locale, a time zone eleven and
# a half hours east, a clock two years and a half ahead (faketime), and a build folder at another, longer path.
# When they differ, diffoscope shows how.
#   reproducible_test.sh SOURCE_DIR BUILD_DIR PACKAGES_DIR
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
packages=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
source "$(dirname "$(realpath "$0")")/package_support.sh"
need_tools cmake cpack faketime localedef cmp timeout
make_work

deb=$(echo "$packages"/*.deb)
rpm_file=$(echo "$packages"/*.rpm)
[ -f "$deb" ] && [ -f "$rpm_file" ] || fail "$packages holds no single .deb and .rpm (make_packages.sh makes them)"

# A Russian locale of our own (LOCPATH), so that the machine's locales stay as they are.
locales=$work/locales
mkdir -p "$locales"
locale_env=(LANG=C)
# localedef may end with status 1 over mere warnings; the locale counts if the C library can load it.
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >"$work/localedef.log" 2>&1 || true
if [ "$(LOCPATH=$locales LC_ALL=ru_RU.UTF-8 locale charmap 2>&1)" = UTF-8 ]; then
    locale_env=(LOCPATH="$locales" LANG=ru_RU.UTF-8)
else
    say "note: no Russian locale could be made here (see below); the second build runs in the C locale"
    cat "$work/localedef.log"
fi
# Also a checkout in another folder would do; the sources stay where they are and the build folder moves.
rebuild=$work/другой-сборщик/a/much/longer/path/to/the/build/folder
mkdir -p "$rebuild"
umask 077
settings=(env -u LC_ALL -u LANGUAGE -u CXXFLAGS -u LDFLAGS "${locale_env[@]}" TZ='<+1130>-11:30'
    faketime -f +913d)
say "second build: umask $(umask), ${locale_env[*]}, TZ=<+1130>-11:30, the clock at $("${settings[@]}" date -u +%F), in $rebuild"
"${settings[@]}" cmake -S "$source_dir" -B "$rebuild" -G "$(cache_value CMAKE_GENERATOR)" -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE="$(cache_value CMAKE_BUILD_TYPE)" -DKORNYAVKA_MAINTAINER="$(cache_value KORNYAVKA_MAINTAINER)" \
    -DKORNYAVKA_HARDENING="$(cache_value KORNYAVKA_HARDENING)" -DCMAKE_CXX_FLAGS="$(cache_value CMAKE_CXX_FLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(cache_value CMAKE_EXE_LINKER_FLAGS)" >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log" >&2
    fail "the second build could not be configured"
}
"${settings[@]}" timeout 1200 cmake --build "$rebuild" --parallel 4 >"$work/build.log" 2>&1 || {
    cat "$work/build.log" >&2
    fail "the second build failed"
}
(cd "$rebuild" && "${settings[@]}" timeout 300 cpack -G 'DEB;RPM' -B "$work/packages" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log" >&2
    fail "cpack could not build the packages of the second build"
}
umask 022

bash "$here/package_modes.sh" "$work"/packages/*.deb "$work"/packages/*.rpm || status=1
status=${status:-0}
for built in "$deb" "$rpm_file"; do
    again="$work/packages/$(basename "$built")"
    [ -f "$again" ] || fail "the second build made no $(basename "$built")"
    if cmp "$built" "$again"; then
        say "$(basename "$built"): byte-identical"
        continue
    fi
    status=1
    echo "reproducible_test: $(basename "$built") differs between the two builds:" >&2
    if command -v diffoscope >/dev/null; then
        timeout 300 diffoscope --no-progress --text - "$built" "$again" 2>&1 | head -n 300 >&2 || true
    else
        echo "(diffoscope is not installed: scripts/install-deps test installs diffoscope-minimal)" >&2
    fi
done
[ "$status" -eq 0 ] || fail "the packages of two builds of one commit differ"
say "passed"
