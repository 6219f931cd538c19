# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# How every shell test counts its cases, sourced: each case passes, or fails with its problems named and the output it
# gave shown; a failure that ends the test at once counts as one more failed case; the test ends by saying the counts
# ("3 passed, 1 failed") and fails where any case did.

passed=0
failed=0

# Usage: case_result NAME OUTPUT-FILE [PROBLEM...]: no problem, the case passed. OUTPUT-FILE may be empty.
case_result() {
    local name=$1 output=$2
    shift 2
    if [ "$#" -eq 0 ]; then
        passed=$((passed + 1))
        echo "ok: $name"
        return
    fi
    echo "FAIL: $name: $*${output:+; output:}" >&2
    [ -z "$output" ] || sed 's/^/  /' "$output" >&2
    failed=$((failed + 1))
}

# A case that passed. Usage: case_passed NAME
case_passed() {
    case_result "$1" ""
}

# The counts; succeeds only where no case failed. Usage: end_of_cases
end_of_cases() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# A failure after which the test cannot go on: counted, the counts said, and the test ends. Usage: abort_cases PROBLEM
abort_cases() {
    echo "FAIL: $*" >&2
    failed=$((failed + 1))
    end_of_cases
    exit 1
}
