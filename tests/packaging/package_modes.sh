#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Every mode in a package as a school computer must get it, whatever the umask it was built with: folders 0755,
# the program 0755, every other file 0644, in the .deb's data and control archives and in the RPM; the members of
# the .deb's outer ar archive 0644.
#   package_modes.sh PACKAGE.deb|PACKAGE.rpm...
set -euo pipefail
status=0
wrong() {
    echo "package_modes: $1: $2" >&2
    status=1
}
# Reads "MODE PATH" lines and reports each that is not as it should be.
check_listing() {
    local package=$1 what=$2 mode path
    while read -r mode path; do
        case $mode in
        d*) [ "$mode" = drwxr-xr-x ] || wrong "$package" "$what folder $path is $mode, not drwxr-xr-x" ;;
        l*) ;;
        *)
            if [ "$path" = /usr/bin/kornyavka ]; then
                [ "$mode" = -rwxr-xr-x ] || wrong "$package" "$what program $path is $mode, not -rwxr-xr-x"
            else
                [ "$mode" = -rw-r--r-- ] || wrong "$package" "$what file $path is $mode, not -rw-r--r--"
            fi
            ;;
        esac
    done
}
for package in "$@"; do
    name=$(basename "$package")
    case $package in
    *.deb)
        check_listing "$name" "data:" < <(dpkg-deb --fsys-tarfile "$package" | tar -tvf - |
            awk '{ path = $6; sub(/^\./, "", path); if (path == "/") next; print $1, path }')
        check_listing "$name" "control:" < <(dpkg-deb --ctrl-tarfile "$package" | tar -tvf - |
            awk '{ path = $6; sub(/^\.\/?/, "", path); if (path == "") next; print $1, path }')
        while read -r mode member; do
            [ "$mode" = rw-r--r-- ] || wrong "$name" "ar member $member is $mode, not rw-r--r--"
        done < <(ar tv "$package" | awk '{ print $1, $NF }')
        ;;
    *.rpm)
        check_listing "$name" "" < <(rpm -qlvp "$package" | awk '{ print $1, $NF }')
        ;;
    *) wrong "$name" "neither a .deb nor an .rpm" ;;
    esac
    [ "$status" -ne 0 ] || echo "package_modes: $name: folders and the program 0755, other files 0644"
done
exit "$status"
