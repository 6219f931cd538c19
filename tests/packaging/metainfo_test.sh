#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Validates the AppStream file strictly with the machine's appstreamcli. The file names its developer in both the
# form AppStream 1.0 reads and the older one that 0.16 reads, so that software centres of either find it; each
# validator is spared only the form that belongs to the other release.
# Usage: metainfo_test.sh APPSTREAMCLI METAINFO
set -euo pipefail
appstreamcli=$1
metainfo=$2
version=$("$appstreamcli" --version | sed -n 's/.*version: *\([0-9]*\)\..*/\1/p')
if [ "${version:-0}" -ge 1 ]; then
    exec "$appstreamcli" validate --no-net --strict --override=developer-name-tag-deprecated=pedantic "$metainfo"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# AppStream 0.16 does not know the newer element: it is left out of the copy it validates.
sed '/<developer id=/,/<\/developer>/d' "$metainfo" >"$work/$(basename "$metainfo")"
"$appstreamcli" validate --no-net --strict "$work/$(basename "$metainfo")"
