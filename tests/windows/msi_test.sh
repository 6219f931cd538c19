#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# The MSI as a school's administrator meets it, under Wine on this X server: what the package says about itself, then
# in a fresh Wine prefix of its own a silent install (the program per machine in Program Files with the teacher's
# guide and answer sheet beside it, the shortcut «Корнявка», the entry in Programs and Features with its install
# folder), the installed program started from its shortcut and left with
# "Выход", a newer version that replaces it, an older one that refuses to, and an uninstall that leaves the prefix's
# drive as it was before the install. Every msiexec must end with status 0 but the refused one.
# Usage: msi_test.sh WORK_FOLDER kornyavka-VERSION.msi CMAKE MAKE_MSI_ARGUMENT...
# where CMAKE MAKE_MSI_ARGUMENT... -DVERSION=V -DOUTPUT=FILE builds the MSI of version V (packaging/windows/make_msi.cmake);
# run under an X server (xvfb-run).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(realpath -m "$1")
msi=$(realpath "$2")
shift 2
make_msi=("$@")
# xdotool matches the Cyrillic titles as the locale reads them.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Finding the program's windows, and waiting with a deadline (window_named, poll, running).
source "$here/wine_windows.sh"

# --- What the package says about itself (no Wine needed) ---

# One table of the package as tab-separated rows, without the three header lines.
table() {
    msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4
}
property() {
    table "$1" Property | awk -F '\t' -v name="$2" '$1 == name { print $2 }'
}

version=$(basename "$msi" .msi)
version=${version#kornyavka-}
[[ $version =~ ^([0-9]+)\.([0-9]+)$ ]] || fail "$msi is not named kornyavka-MAJOR.MINOR.msi"
major=${BASH_REMATCH[1]}
minor=${BASH_REMATCH[2]}
product_version=$major.$((10#$minor)).0
[ "$(property "$msi" ProductVersion)" = "$product_version" ] ||
    fail "ProductVersion is '$(property "$msi" ProductVersion)', not $product_version (major.minor.patch of $version)"
[ "$(property "$msi" ProductName)" = "Корнявка" ] || fail "ProductName is '$(property "$msi" ProductName)', not Корнявка"
[ "$(property "$msi" Manufacturer)" = "The Kornyavka developers" ] || fail "the publisher is '$(property "$msi" Manufacturer)'"
[ "$(property "$msi" ALLUSERS)" = 1 ] || fail "the package does not install per machine (ALLUSERS)"
[ "$(property "$msi" ARPPRODUCTICON)" = kornyavka.ico ] || fail "Programs and Features has no icon (ARPPRODUCTICON)"
upgrade_code=$(property "$msi" UpgradeCode)
product_code=$(property "$msi" ProductCode)
# The database's own code page, so that the Russian names read the same on a Windows of any language.
codepage=$(msiinfo export "$msi" _ForceCodepage | tr -d '\r\0' | awk -F '\t' '$2 == "_ForceCodepage" { print $1 }')
[ "$codepage" = 1251 ] || fail "the database's code page is '$codepage', not 1251"
[ "$(table "$msi" _SummaryInformation | awk -F '\t' '$1 == 1 { print $2 }')" = 1251 ] ||
    fail "the summary's code page is not 1251"
summary=$(msiinfo suminfo "$msi")
grep -qx 'Template: x64;1049' <<<"$summary" || fail "the summary's template is not x64;1049: $summary"
grep -qx "Subject: Корнявка $product_version" <<<"$summary" || fail "the summary's subject is not Корнявка $product_version"
table "$msi" Shortcut | awk -F '\t' '$2 == "ProgramMenuFolder" && $3 == "Корнявка"' | grep -q . ||
    fail "no shortcut Корнявка in the Start menu's programs: $(table "$msi" Shortcut)"
table "$msi" Directory | awk -F '\t' '$1 == "INSTALLDIR" && $2 == "ProgramFiles64Folder"' | grep -q . ||
    fail "the program does not go into the 64-bit Program Files"

# The newer version, built as the build builds the MSI: the next minor version.
next_version=$major.$(printf '%0*d' ${#minor} $((10#$minor + 1)))
next_product_version=$major.$((10#$minor + 1)).0
rm -rf "$work"
mkdir -p "$work/newer" "$work/packed"
"${make_msi[0]}" -DVERSION="$next_version" -DOUTPUT="$work/newer/kornyavka-$next_version.msi" "${make_msi[@]:1}" >/dev/null
next_msi=$work/newer/kornyavka-$next_version.msi
[ "$(property "$next_msi" UpgradeCode)" = "$upgrade_code" ] || fail "the newer MSI has another UpgradeCode"
next_product_code=$(property "$next_msi" ProductCode)
[ "$next_product_code" != "$product_code" ] || fail "the newer MSI has the same ProductCode"
# What the package holds, to compare with what it installs.
msiextract -C "$work/packed" "$msi" >/dev/null
msiinfo extract "$msi" Icon.kornyavka.ico >"$work/packed/kornyavka.ico"
# The teacher's guide with its screenshots and the answer sheet beside the program, as the build passed them.
documents=(README.ru.md answer-sheet.html)
for argument in "${make_msi[@]}"; do
    case $argument in
    -DGUIDE=*) cmp -s "${argument#*=}" "$work/packed/Kornyavka/README.ru.md" || fail "the MSI holds no README.ru.md, or another" ;;
    -DANSWER_SHEET=*) cmp -s "${argument#*=}" "$work/packed/Kornyavka/answer-sheet.html" || fail "the MSI holds no answer-sheet.html, or another" ;;
    -DSCREENSHOTS=*)
        for picture in "${argument#*=}"/*.png; do
            documents+=("docs/screenshots/$(basename "$picture")")
            cmp -s "$picture" "$work/packed/Kornyavka/docs/screenshots/$(basename "$picture")" ||
                fail "the MSI holds no docs/screenshots/$(basename "$picture"), or another"
        done
        ;;
    esac
done
[ "${#documents[@]}" -gt 2 ] || fail "the MSI's build passes no screenshots"

# The program goes in as a versioned file: the File table carries the version of its version record and its two
# languages, and no hash (which only an unversioned file has), and Windows Installer compares it by version.
file_version=$(/usr/bin/python3 - "$work/packed/Kornyavka/kornyavka.exe" <<'PYTHON'
import struct, sys
data = open(sys.argv[1], "rb").read()
key = data.find("VS_VERSION_INFO\0".encode("utf-16-le"))
fixed = data.find(struct.pack("<I", 0xFEEF04BD), key)
if key < 0 or fixed < 0 or fixed - key > 40:
    sys.exit("no version record")
high, low = struct.unpack_from("<II", data, fixed + 8)
print(f"{high >> 16}.{high & 0xffff}.{low >> 16}.{low & 0xffff}")
PYTHON
) || fail "kornyavka.exe in the MSI has no version record"
[ "$file_version" = "$major.$((10#$minor)).0.0" ] || fail "kornyavka.exe's version record says $file_version"
program_row=$(table "$msi" File | awk -F '\t' '$1 == "kornyavka.exe"')
[ "$(cut -f 5 <<<"$program_row")" = "$file_version" ] ||
    fail "the File table gives kornyavka.exe the version '$(cut -f 5 <<<"$program_row")', not its $file_version"
[ "$(cut -f 6 <<<"$program_row")" = "1049,0" ] ||
    fail "the File table gives kornyavka.exe the languages '$(cut -f 6 <<<"$program_row")', not 1049,0"
table "$msi" MsiFileHash | awk -F '\t' '$1 == "kornyavka.exe"' | grep -q . && fail "kornyavka.exe has a hash, as an unversioned file"
# Programs and Features shows the install folder: ARPINSTALLLOCATION is set to it once the costs are reckoned,
# before the product is registered.
table "$msi" CustomAction | awk -F '\t' '$1 == "SetInstallLocation" && $2 == 51 && $3 == "ARPINSTALLLOCATION" && $4 == "[INSTALLDIR]"' |
    grep -q . || fail "no action sets ARPINSTALLLOCATION to the install folder: $(table "$msi" CustomAction)"
step() {
    table "$msi" InstallExecuteSequence | awk -F '\t' -v action="$1" '$1 == action { print $3 }'
}
[ -n "$(step SetInstallLocation)" ] && [ "$(step SetInstallLocation)" -gt "$(step CostFinalize)" ] &&
    [ "$(step SetInstallLocation)" -lt "$(step RegisterProduct)" ] ||
    fail "ARPINSTALLLOCATION is not set between CostFinalize and RegisterProduct: $(table "$msi" InstallExecuteSequence)"

# --- Under Wine ---

prefix=$work/prefix
bash "$here/wine_prefix.sh" "$prefix"
# No menu entries in the desktop of whoever runs the tests (winemenubuilder would copy the shortcut there).
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true' EXIT
drive=$prefix/drive_c

msiexec() {
    local status=0
    wine msiexec "$@" </dev/null || status=$?
    return "$status"
}

# A registry key and all below it as text (reg writes UTF-16); nothing if the key is not there.
registry() {
    local file=$work/export.reg
    rm -f "$file"
    wine reg export "$1" "$(winepath -w "$file")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16LE -t UTF-8 "$file" | tr -d '\r'
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The products in Programs and Features named Корнявка, one line each: code, version, publisher.
installed() {
    registry "$uninstall_key" | awk '
        /^\[/ { if (name == "\"Корнявка\"") print code, version, publisher; code = $0; sub(/.*\\/, "", code); sub(/\]$/, "", code)
                name = version = publisher = "" }
        /^"DisplayName"=/ { name = substr($0, 15) }
        /^"DisplayVersion"=/ { version = substr($0, 18); gsub(/"/, "", version) }
        /^"Publisher"=/ { publisher = substr($0, 13) }
        END { if (name == "\"Корнявка\"") print code, version, publisher }'
}
# The shortcut: per machine, Windows puts it into the programs of all users; Wine 8 (its msi still has a FIXME there)
# takes the programs of the user who installs even for a per-machine package. Either counts, and only one.
shortcuts() {
    find "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" "$drive"/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu/Programs" \
        -name 'Корнявка*' 2>/dev/null
}
# A code as Windows Installer's registry keys spell it: the first three groups reversed, the digits of each of the
# last eight bytes swapped.
packed() {
    local code
    code=${1//[\{\}-]/}
    echo "$(rev <<<"${code:0:8}")$(rev <<<"${code:8:4}")$(rev <<<"${code:12:4}")$(sed 's/\(.\)\(.\)/\2\1/g' <<<"${code:16}")"
}
snapshot() {
    (cd "$drive" && find . -path ./windows/Installer -prune -o -print | sort)
}

expect_installed() {
    local code=$1 version=$2 entries
    cmp -s "$drive/Program Files/Kornyavka/kornyavka.exe" "$work/packed/Kornyavka/kornyavka.exe" ||
        fail "$3: C:\\Program Files\\Kornyavka\\kornyavka.exe is not the program the MSI holds"
    local document
    for document in "${documents[@]}"; do
        cmp -s "$drive/Program Files/Kornyavka/$document" "$work/packed/Kornyavka/$document" ||
            fail "$3: C:\\Program Files\\Kornyavka has no $document as the MSI holds it"
    done
    if [ "$(shortcuts | wc -l)" != 1 ] || [ "$(basename "$(shortcuts)")" != "Корнявка.lnk" ]; then
        fail "$3: not one shortcut Корнявка.lnk in the Start menu: $(shortcuts)"
    fi
    entries=$(installed)
    [ "$entries" = "$code $version \"The Kornyavka developers\"" ] ||
        fail "$3: Programs and Features shows '$entries', not one Корнявка $version of The Kornyavka developers ($code)"
    # The icon Programs and Features shows for a Windows Installer product.
    local icon
    icon=$(registry "HKLM\\Software\\Classes\\Installer\\Products\\$(packed "$code")" | sed -n 's/^"ProductIcon"="\(.*\)"$/\1/p' | sed 's/\\\\/\\/g')
    [ -n "$icon" ] || fail "$3: no icon registered for the product"
    cmp -s "$(winepath -u "$icon")" "$work/packed/kornyavka.ico" || fail "$3: the product's icon $icon is not kornyavka.ico"
    local location
    location=$(registry "$uninstall_key\\$code" | sed -n 's/^"InstallLocation"="\(.*\)"$/\1/p' | sed 's/\\\\/\\/g')
    [ "$location" = 'C:\Program Files\Kornyavka\' ] || fail "$3: Programs and Features shows the install folder '$location'"
}

before=$(snapshot)

msiexec /i "$(winepath -w "$msi")" /qn || fail "msiexec /i $(basename "$msi") /qn ended with status $?"
expect_installed "$product_code" "$product_version" "after the install"

# The installed program, started from its shortcut as a pupil starts it: the menu comes up; option 1 opens
# «Вариант 1», whose "Выход" ends the program with status 0. Clicks are repeated until they take, since a window can
# be on show a moment before it takes input.
wine start /wait /unix "$(shortcuts)" &
program=$!
menu=$(window_named Корнявка 60) || fail "the installed program showed no window Корнявка within 60 s"
# Wine 8's start waits for the program a shortcut starts and ends with its status; Wine 10's hands the shortcut to
# the shell and ends at once, with status 4, while the program runs on: then the program's own process is waited
# for, and its status, which only its parent could read, is the one windows_program_test checks.
waits_for_program=true
running "$program" || waits_for_program=false
if ! "$waits_for_program"; then
    wait "$program" || true
    program=$(pgrep -x kornyavka.exe | head -n 1)
    [ -n "$program" ] || fail "the shortcut started no kornyavka.exe"
fi
variant=
# Where the host build's windows place the controls, the design being the same on both.
centre_of Menu_Option1
option_x=$centre_x option_y=$centre_y
centre_of Variant1_Command3 # "Выход"
exit_x=$centre_x exit_y=$centre_y
for _ in $(seq 6); do
    click "$menu" "$option_x" "$option_y" 2>/dev/null || true
    variant=$(window_named "Вариант 1" 5) && break
done
[ -n "$variant" ] || fail "option 1 did not open Вариант 1"
for _ in $(seq 6); do
    click "$variant" "$exit_x" "$exit_y" 2>/dev/null || true
    poll 5 ended "$program" && break
done
running "$program" && fail "Выход did not end the installed program"
if "$waits_for_program"; then
    status=0
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "the installed program ended with status $status"
fi

msiexec /i "$(winepath -w "$next_msi")" /qn || fail "msiexec /i $(basename "$next_msi") /qn ended with status $?"
expect_installed "$next_product_code" "$next_product_version" "after the upgrade to $next_version"

status=0
msiexec /i "$(winepath -w "$msi")" /qn || status=$?
[ "$status" -ne 0 ] || fail "the older MSI installed over the newer program"
expect_installed "$next_product_code" "$next_product_version" "after the refused downgrade"

# Removed as Programs and Features removes it, by the product's code.
msiexec /x "$next_product_code" /qn || fail "msiexec /x $next_product_code /qn ended with status $?"
[ -z "$(installed)" ] || fail "Programs and Features still shows $(installed)"
[ -z "$(shortcuts)" ] || fail "the uninstall left $(shortcuts)"
[ ! -e "$drive/Program Files/Kornyavka" ] || fail "the uninstall left C:\\Program Files\\Kornyavka"
after=$(snapshot)
[ "$before" = "$after" ] || fail "the uninstall left the drive otherwise than before the install:
$(diff <(echo "$before") <(echo "$after") || true)"
[ -z "$(find "$drive/windows/Installer" -mindepth 1 2>/dev/null)" ] ||
    fail "the uninstall left Windows Installer's copies: $(find "$drive/windows/Installer" -mindepth 1)"
registry 'HKLM\Software\Classes\Installer' | grep -q -e 'Корнявка' -e "$(packed "$upgrade_code")" &&
    fail "Windows Installer still knows the product"
case_passed "$(basename "$msi") installed, started, upgraded to $next_version, kept from a downgrade and removed"
# The prefix takes some 700 MB; a failed run keeps it to be looked at.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
rm -rf "$work"
end_of_cases
