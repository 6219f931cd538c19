# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# What the package tests share, sourced: lines named after the test, a stop on the first failure, the tools a test
# needs, and a scratch folder that goes with the test.

test_name=$(basename "$0" .sh)

say() { echo "$test_name: $*"; }

fail() {
    echo "$test_name: FAILED: $*" >&2
    exit 1
}

# Usage: need_tools TOOL...
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps test installs it)"
    done
}

# A scratch folder in $work, removed when the test ends; a test that has more to clean up defines cleanup first.
# Usage: make_work
make_work() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$test_name.XXXXXX")
    trap '_end_work' EXIT
    trap 'exit 130' INT TERM
}

_end_work() {
    ! declare -F cleanup >/dev/null || cleanup
    rm -rf "$work"
}

# A value of the build's CMake cache. Usage: cache_value NAME (with $build_dir set)
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }
