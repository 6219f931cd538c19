#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""Checks a built or packaged program for Debian's hardening, read from the ELF file itself.

Usage: hardening_test.py [--compile-commands FILE] [--same-code-as BUILT] PROGRAM...

Each PROGRAM: position-independent, relocations read-only and bound at start, a non-executable stack, the stack
protector, fortified libc calls (no printf-family call left unfortified) and control-flow protection (endbr64 at the
entry of the functions). Most fortified calls leave a trace only where the compiler knows the size of a buffer, so
--compile-commands also checks that every file was compiled with the flags (stack clash protection among them, which
leaves no trace in the file either), and --same-code-as that a packaged program holds the very code of the built one
(stripping leaves .text as it is).
"""
import argparse
import json
import platform
import re
import shlex
import subprocess
import sys

passed = 0
failed = 0

# With _FORTIFY_SOURCE=2 every call of these becomes its __*_chk form, whatever the compiler knows about sizes.
ALWAYS_FORTIFIED = {"printf", "fprintf", "vprintf", "vfprintf", "dprintf", "vdprintf"}


def check(ok, what, detail=""):
    global passed, failed
    if ok:
        passed += 1
        print(f"ok: {what}")
    else:
        failed += 1
        print(f"FAIL: {what}{': ' + detail if detail else ''}", file=sys.stderr)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=120).stdout


def function_entries(program):
    """The start of every function the unwind table (.eh_frame, kept by strip) knows."""
    frames = run("readelf", "--wide", "--debug-dump=frames", program)
    return {int(start, 16) for start in re.findall(r"\bFDE\b.*\bpc=([0-9a-f]+)\.\.", frames)}


def endbr_addresses(program):
    code = run("objdump", "--disassemble", "--no-show-raw-insn", program)
    return {int(address, 16) for address in re.findall(r"^\s*([0-9a-f]+):\s+endbr64\b", code, re.MULTILINE)}


def check_program(program):
    header = run("readelf", "--wide", "--file-header", program)
    dynamic = run("readelf", "--wide", "--dynamic", program)
    segments = run("readelf", "--wide", "--program-headers", program)
    imported = run("nm", "--dynamic", "--undefined-only", program)
    name = f"{program}:"

    check(re.search(r"Type:\s+DYN\b", header) and re.search(r"FLAGS_1\).*\bPIE\b", dynamic),
          f"{name} a position-independent executable (PIE)")
    check(re.search(r"^\s*GNU_RELRO\b", segments, re.MULTILINE), f"{name} relocations read-only after start (RELRO)")
    check(re.search(r"\(FLAGS\).*\bBIND_NOW\b", dynamic) or re.search(r"\(FLAGS_1\).*\bNOW\b", dynamic),
          f"{name} every symbol bound at start (BIND_NOW)")
    # Type, offset, three addresses and sizes, the flags ("RW", "RWE", split where they have a blank) and the alignment.
    stack = next((line.split() for line in segments.splitlines() if line.split()[:1] == ["GNU_STACK"]), None)
    check(stack and "E" not in "".join(stack[6:-1]), f"{name} a stack that is not executable",
          " ".join(stack) if stack else "no GNU_STACK segment")
    check(re.search(r"\b__stack_chk_fail\b", imported), f"{name} the stack protector (__stack_chk_fail imported)")
    fortified = sorted(set(re.findall(r"\b(__\w+_chk)\b", imported)) - {"__stack_chk_fail"})
    unfortified = sorted(set(re.findall(r"^\s+U (\w+)@", imported, re.MULTILINE)) & ALWAYS_FORTIFIED)
    check(not unfortified, f"{name} fortified libc calls ({', '.join(fortified) or 'none with a size to check'})",
          f"{', '.join(unfortified)} imported as they are, not as __*_chk")
    if platform.machine() in ("x86_64", "AMD64"):
        entries = function_entries(program)
        protected = len(entries & endbr_addresses(program))
        # Without -fcf-protection no function of the program's own starts with endbr64; with it, all but the local
        # ones only ever called directly do.
        check(entries and protected * 2 >= len(entries),
              f"{name} control-flow protection (endbr64 at {protected} of {len(entries)} function entries)")


def last_option(arguments, pattern):
    chosen = [argument for argument in arguments if re.fullmatch(pattern, argument)]
    return chosen[-1] if chosen else None


def fortify_level(arguments):
    level = None
    for argument in arguments:
        if argument.startswith("-U_FORTIFY_SOURCE"):
            level = None
        elif match := re.fullmatch(r"-D_FORTIFY_SOURCE(?:=(\d+))?", argument):
            level = int(match.group(1) or 1)
    return level


def check_compile_commands(path):
    with open(path, encoding="utf-8") as file:
        commands = json.load(file)
    unhardened = {}
    for entry in commands:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        missing = []
        if last_option(arguments, r"-f(no-)?stack-protector(-\w+)?") not in ("-fstack-protector-strong", "-fstack-protector-all"):
            missing.append("-fstack-protector-strong")
        if (fortify_level(arguments) or 0) < 2:
            missing.append("-D_FORTIFY_SOURCE=2")
        if platform.machine() in ("x86_64", "AMD64") and last_option(arguments, r"-fcf-protection(=\w+)?") not in (
                "-fcf-protection", "-fcf-protection=full"):
            missing.append("-fcf-protection")
        if last_option(arguments, r"-f(no-)?stack-clash-protection") != "-fstack-clash-protection":
            missing.append("-fstack-clash-protection")
        if "-Werror=format-security" not in arguments or last_option(arguments, r"-W(no-)?format") == "-Wno-format":
            missing.append("-Werror=format-security")
        if missing:
            unhardened[entry["file"]] = missing
    check(commands and not unhardened, f"{path}: all {len(commands)} files compiled with the hardening flags",
          "; ".join(f"{file} without {' '.join(flags)}" for file, flags in sorted(unhardened.items())[:5]))


def text_digest(program):
    return subprocess.run(["objcopy", "--output-target=binary", "--only-section=.text", program, "/dev/stdout"],
                          check=True, capture_output=True, timeout=120).stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--compile-commands")
    parser.add_argument("--same-code-as")
    parser.add_argument("programs", nargs="+")
    options = parser.parse_args()
    try:
        for program in options.programs:
            check_program(program)
            if options.same_code_as:
                check(text_digest(program) == text_digest(options.same_code_as),
                      f"{program}: the code (.text) of {options.same_code_as}")
        if options.compile_commands:
            check_compile_commands(options.compile_commands)
    except (OSError, subprocess.SubprocessError, ValueError) as error:
        check(False, "reading the files", str(error))
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
