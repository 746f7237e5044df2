#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A real print: starts a CUPS scheduler of its own (its own folders and socket, nothing of the
# system's touched but cups-pdf's output folder) with a cups-pdf queue, and runs the window test's
# printsToACupsQueue against it, or the test functions named after the program. Besides the
# cups-pdf queue it has one that refuses jobs and one that is paused. Exits 77 (skipped) without
# root or without cups and cups-pdf.
# Usage: print_through_cups.sh TEST_PROGRAM [TEST_FUNCTION...]
set -euo pipefail
test_program=$1
shift
[ $# -gt 0 ] || set -- printsToACupsQueue
if [ "$(id -u)" -ne 0 ] || ! command -v cupsd >/dev/null || [ ! -x /usr/lib/cups/backend/cups-pdf ] ||
   ! getent passwd lp >/dev/null; then
  echo "skipped: needs root, cups and printer-driver-cups-pdf (and the lp user) to run a scheduler"
  exit 77
fi
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null || true)
[ -n "$ppd" ] || { echo "skipped: no cups-pdf PPD"; exit 77; }

root=$(mktemp -d /tmp/quorvel-cups-XXXXXX)
chmod 755 "$root"
mkdir -p "$root/etc" "$root/spool/tmp" "$root/cache" "$root/state" "$root/log"
chown -R lp "$root/spool" "$root/cache" "$root/state" "$root/log"
cat >"$root/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$root/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
Sandboxing Relaxed
CONF
cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
scheduler=$!
cleanup() {
  kill "$scheduler" 2>/dev/null || true
  wait "$scheduler" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
export CUPS_SERVER="$root/cups.sock"
for _ in $(seq 1 300); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.1
done
lpadmin -p QuorvelPDF -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
# A queue that refuses every job, and one that takes jobs but holds them, paused.
lpadmin -p QuorvelRefusing -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
cupsreject -r "closed for the test" QuorvelRefusing
lpadmin -p QuorvelPaused -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
cupsdisable -r "paused for the test" QuorvelPaused
# cups-pdf writes a job of this user to ~/PDF (its Out setting), as the printed sheet of a teacher.
out=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
mkdir -p "$out"
QUORVEL_CUPS_QUEUE=QuorvelPDF QUORVEL_CUPS_OUTPUT="$out" QUORVEL_CUPS_REFUSING_QUEUE=QuorvelRefusing \
  QUORVEL_CUPS_PAUSED_QUEUE=QuorvelPaused QT_QPA_PLATFORM=offscreen "$test_program" "$@"
