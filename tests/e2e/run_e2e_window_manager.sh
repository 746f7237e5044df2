#!/usr/bin/env bash
# Runs windows_under_a_window_manager.py against PROGRAM on a virtual X display managed by openbox,
# with a session bus of its own. Exits 77 (skipped) when a tool it needs is missing; scripts/lib.sh
# installs them all.
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

missing=()
for tool in xvfb-run xauth xdotool xprop dbus-run-session openbox; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi-bus-launcher)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: ${missing[*]} missing (scripts/lib.sh installs them)"
  exit 77
fi

# Python is not to leave compiled files in the source tree.
export PYTHONDONTWRITEBYTECODE=1

# Inside the display: start openbox, wait until it manages the screen, then run the scenario.
inside=$(cat <<'SCRIPT'
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start"; exit 1; }
/usr/bin/python3 "$1" "$2"
SCRIPT
)
exec xvfb-run -a -s "-screen 0 1280x900x24 -dpi 96 -noreset" \
  dbus-run-session -- bash -c "$inside" bash "$here/windows_under_a_window_manager.py" "$program"
