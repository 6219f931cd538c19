#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Installs the .deb as a school computer would, into a throwaway Debian 12 system and never into this machine's:
# piuparts installs it with its dependencies into a fresh chroot, starts the installed /usr/bin/kornyavka there on an
# X server of its own until its window "Корнявка" is on show, then removes and purges it and checks that nothing is
# left behind; the packages installed on this machine are the same afterwards. The chroot's base tarball is made
# once by debootstrap and kept in ~/.cache/kornyavka/.
#   install_test.sh PACKAGE.deb|FOLDER (a folder that holds one .deb)
# Needs root (piuparts mounts and chroots), or sudo without a password, and the right to mount; without them it is
# skipped (status 77).
set -euo pipefail
deb=$(realpath "$1")
[ ! -d "$deb" ] || deb=$(echo "$deb"/*.deb)
mirror=${KORNYAVKA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kornyavka
base=$cache/piuparts-bookworm.tar.gz
source "$(dirname "$(realpath "$0")")/package_support.sh"

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
        say "skipped: piuparts needs root, or sudo without a password"
        exit 77
    fi
    as_root=(sudo -n)
fi
need_tools piuparts debootstrap Xvfb xdotool timeout

x_server=
cleanup() {
    [ -z "$x_server" ] || kill "$x_server" 2>/dev/null || true
}
make_work
# piuparts mounts /proc and more in its chroot; a container without that right cannot run it.
mkdir "$work/mount-probe"
if ! "${as_root[@]}" mount -t tmpfs kornyavka-probe "$work/mount-probe" 2>"$work/mount-probe.log"; then
    say "skipped: this machine may not mount file systems (a container without the right?): $(cat "$work/mount-probe.log")"
    exit 77
fi
"${as_root[@]}" umount "$work/mount-probe"
# The folder shared with the chroot (bind-mounted at the same path): the program's home and runtime folders, so that
# it leaves nothing in the chroot that piuparts would report, and the handshake with the watcher here.
shared=$work/shared
mkdir -p "$shared/home" "$work/scripts"
chmod 700 "$shared/home"

# The X server runs here; the program in the chroot reaches it through its abstract socket, which a chroot shares.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
x_server=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
display=:$(head -n 1 "$work/display")

# Run by piuparts in the chroot once the package and its dependencies are installed.
cat >"$work/scripts/post_install_kornyavka_window" <<SCRIPT
#!/bin/sh
shared=$shared
[ -x /usr/bin/kornyavka ] || { echo "/usr/bin/kornyavka is not installed"; exit 1; }
rm -f "\$shared/seen"
HOME=\$shared/home XDG_RUNTIME_DIR=\$shared/home XDG_CACHE_HOME=\$shared/home/.cache DISPLAY=$display \\
    LANG=C.UTF-8 QT_QPA_PLATFORM=xcb /usr/bin/kornyavka >"\$shared/program.log" 2>&1 &
pid=\$!
touch "\$shared/started"
tries=0
while [ ! -e "\$shared/seen" ] && kill -0 \$pid 2>/dev/null && [ \$tries -lt 600 ]; do
    sleep 0.1
    tries=\$((tries + 1))
done
kill \$pid 2>/dev/null || { echo "the installed program ended by itself:"; cat "\$shared/program.log"; exit 1; }
wait \$pid 2>/dev/null
[ -e "\$shared/seen" ] || { echo "no window Корнявка within 60 s:"; cat "\$shared/program.log"; exit 1; }
echo "the installed program showed its window: \$(cat "\$shared/seen")"
SCRIPT
chmod 755 "$work/scripts/post_install_kornyavka_window"

# Here: wait for the program to start in the chroot, then for its window.
(
    while [ ! -e "$shared/started" ]; do sleep 0.2; done
    window=$(DISPLAY=$display LANG=C.UTF-8 timeout 60 xdotool search --sync --onlyvisible --name '^Корнявка$' | head -n 1)
    [ -z "$window" ] || echo "window $window, $(DISPLAY=$display xdotool getwindowname "$window")" >"$shared/seen"
) &
watcher=$!

options=(--distribution bookworm --mirror "$mirror main" --no-upgrade-test --warn-on-debsums-errors
    --scriptsdir "$work/scripts" --bindmount "$shared" --tmpdir "$work")
mkdir -p "$cache"
if [ -s "$base" ] && [ -z "$(find "$base" -mtime +7)" ]; then
    say "piuparts on $(basename "$deb"), from the base system in $base"
    options+=(--basetgz "$base")
else
    say "piuparts on $(basename "$deb"), making the base system with debootstrap first (kept in $base)"
    options+=(--save "$work/base.tar.gz")
fi
# How this machine has the package and what it depends on and recommends, to show afterwards that the test left
# them as they were (the rest of the machine may change meanwhile through its own updates).
mapfile -t watched < <( (echo kornyavka; dpkg-deb -f "$deb" Depends Recommends | sed 's/^[A-Za-z]*: //' |
    tr ',|' '\n\n' | sed 's/(.*)//; s/:any//; s/ //g') | grep -v '^$' | sort -u)
host_packages() {
    local name
    for name in "${watched[@]}"; do
        echo "$name $(dpkg-query -W -f='${Version} ${Status}' "$name" 2>/dev/null || echo 'not installed')"
    done
}
host_packages >"$work/host-before"
status=0
timeout 1500 "${as_root[@]}" piuparts "${options[@]}" "$deb" >"$work/piuparts.log" 2>&1 </dev/null || status=$?
kill "$watcher" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/piuparts.log" >&2
    fail "piuparts failed (status $status)"
fi
grep -q 'the installed program showed its window' "$work/piuparts.log" || {
    cat "$work/piuparts.log" >&2
    fail "piuparts did not run the start of the installed program"
}
grep -h 'the installed program showed its window' "$work/piuparts.log" | sed 's/^.*the installed/install_test: the installed/' | head -n 1
[ ! -s "$work/base.tar.gz" ] || mv -f "$work/base.tar.gz" "$base"
host_packages >"$work/host-after"
diff "$work/host-before" "$work/host-after" >&2 || fail "the test changed what this machine has installed"
say "this machine has kornyavka and the $((${#watched[@]} - 1)) packages it names as before: $(grep -c ' install ok installed' "$work/host-after") installed"
say "passed: installed, started, removed and purged in a throwaway Debian 12"
