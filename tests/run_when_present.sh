#!/bin/sh
# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# run_when_present.sh NEED... -- PROGRAM [ARGUMENTS...]
# Runs a test program only when this machine has what it needs; otherwise says in one sentence what
# is missing and which Debian package brings it, and exits with 77; CTest counts that as a skip.
# A source build on a machine with only the build's packages thus skips these tests, never fails
# them. NEED is one of:
#   fonts     the faces the windows and the worksheets are laid out for (Comic Neue, Liberation Sans)
#   poppler   pdftotext and pdftoppm, which read the PDF worksheets back
missing=""
note() { missing="${missing:+$missing; }$1"; }

has_family() {
  [ -n "$(fc-list ":family=$1" family 2>/dev/null)" ]
}

while [ $# -gt 0 ] && [ "$1" != -- ]; do
  case $1 in
  fonts)
    if ! command -v fc-list >/dev/null 2>&1; then
      note "fc-list (package fontconfig) is missing, so the fonts cannot be looked for"
    else
      has_family "Comic Neue" || note "the font Comic Neue is missing (package fonts-comic-neue)"
      has_family "Liberation Sans" || note "the font Liberation Sans is missing (package fonts-liberation2)"
    fi
    ;;
  poppler)
    for tool in pdftotext pdftoppm; do
      command -v "$tool" >/dev/null 2>&1 || note "$tool is missing (package poppler-utils)"
    done
    ;;
  *)
    echo "run_when_present.sh: unknown need \"$1\"" >&2
    exit 2
    ;;
  esac
  shift
done
[ "${1:-}" = -- ] || { echo "run_when_present.sh: no -- before the program" >&2; exit 2; }
shift

if [ -n "$missing" ]; then
  echo "This test is skipped: $missing."
  exit 77
fi
exec "$@"
