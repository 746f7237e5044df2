#!/bin/sh
# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# declared_fonts.sh DEBIAN_CONTROL
# On a system with no fonts but those of the packages the Debian package depends on, fontconfig
# must answer a proportional face for sans-serif, the desktop's default that Qt draws menus and
# dialogs in, and for each family the windows ask for: never a monospace one. Builds that font
# world from the installed font packages (dpkg-query) and the system's own fontconfig rules, with
# FONTCONFIG_FILE; skips, with a sentence, where those packages are not installed.
set -eu
control=$1

skip() { echo "This test is skipped: $1."; exit 77; }
command -v dpkg-query >/dev/null 2>&1 || skip "dpkg-query is missing, so the font packages cannot be found"
command -v fc-match >/dev/null 2>&1 || skip "fc-match is missing (package fontconfig)"

# The font packages of the binary package's Depends (continuation lines joined, comments dropped).
packages=$(awk '
  /^#/ { next }
  /^Package:/ { binary = ($2 == "quorvel") }
  binary && /^[A-Za-z-]+:/ { field = $1 }
  binary && field == "Depends:" { print }
' "$control" | tr ',' '\n' | sed 's/Depends://; s/[[:space:]]//g; s/(.*//' | grep '^fonts-' || true)
[ -n "$packages" ] || { echo "the package depends on no font package"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      skip "the font package $package is not installed"
    dpkg-query -L "$package" | grep -E '\.(ttf|otf|pfb|ttc)$' | sed 's,/[^/]*$,,' | sort -u |
      sed 's,.*,  <dir>&</dir>,'
  done
  echo "  <cachedir>$work/cache</cachedir>"
  # The system's rules (aliases, preferences), as on the minimal system itself.
  echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
  echo '</fontconfig>'
} >"$work/fonts.conf"
export FONTCONFIG_FILE="$work/fonts.conf"

failed=0
# sans-serif, the default; then the families the windows and the pages name (fonts/fonts.cpp).
for pattern in sans-serif "Liberation Sans" "Comic Neue" "Arial" "MS Sans Serif" "Comic Sans MS"; do
  answer=$(fc-match -f '%{family[0]}|%{spacing}' "$pattern")
  family=${answer%|*}
  spacing=${answer#*|}
  # fontconfig's spacing: 100 monospace, 90 dual width, 110 charcell; proportional faces have none.
  case $spacing in
  100 | 90 | 110)
    echo "$pattern is drawn in $family, a monospace face, with only these fonts: $(echo $packages)"
    failed=1
    ;;
  *) echo "$pattern: $family" ;;
  esac
done
exit "$failed"
