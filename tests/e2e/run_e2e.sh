#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs SCRIPT (drill_as_a_user.py unless named) against PROGRAM on a virtual X display with a
# session bus of its own: run_e2e.sh PROGRAM [SCRIPT [TOOL...]], where the TOOLs are the further
# commands SCRIPT needs. Exits 77 (skipped) when a tool is missing; scripts/lib.sh installs them all.
set -euo pipefail
program=$1
script=${2:-drill_as_a_user.py}
shift $(($# < 2 ? $# : 2))
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

missing=()
for tool in xvfb-run xauth xdotool dbus-run-session "$@"; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi-bus-launcher)
# Debian's own Python, which has the AT-SPI bindings (another python3 may come first on PATH).
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: ${missing[*]} missing (scripts/lib.sh installs them)"
  exit 77
fi

# -B: no bytecode caches written into the source tree.
exec xvfb-run -a -s "-screen 0 1280x900x24 -dpi 96 -noreset" \
  dbus-run-session -- /usr/bin/python3 -B "$here/$script" "$program"
