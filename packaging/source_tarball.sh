#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Packs the source tree as git tracks it (the files as they are in the working tree) with the configured RPM recipe (kornyavka.spec)
# on top, so that `rpmbuild -ta` finds it: source_tarball.sh SOURCE_DIR RECIPE TARBALL.
# Every time inside is SOURCE_DATE_EPOCH or the last commit's, every owner root and every mode 0644 or 0755, so
# that one commit gives one tarball.
set -eu
source_dir=$1 recipe=$(realpath "$2") tarball=$3
name=$(basename "$tarball" .tar.gz)
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
list=$tarball.files
git -C "$source_dir" ls-files --cached >"$list"
tar --create --format=gnu --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --mode='u+rw,go+rX,go-w,a-s' --transform="s|^|$name/|" \
    -C "$source_dir" --files-from="$list" -C "$(dirname "$recipe")" "$(basename "$recipe")" |
    gzip -9n >"$tarball.new"
rm -f "$list"
mv -f "$tarball.new" "$tarball"
