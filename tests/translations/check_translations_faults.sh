#!/bin/sh
# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation check on copies of the tree: it passes on the tree as it is, and fails, naming
# the string, on each fault put into a copy: a new string with no translation, a translation
# marked unfinished, one whose string is gone from the sources, and one that drops a place holder.
set -eu
root=$1
check=$root/scripts/check_translations
if ! command -v /usr/lib/qt6/bin/lupdate >/dev/null 2>&1 && ! command -v lupdate >/dev/null 2>&1 &&
  [ -z "${LUPDATE:-}" ]; then
  echo "This test is skipped: lupdate is not installed (qt6-l10n-tools)"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of what the check reads: the translated folders, the translations and the check itself.
fresh_copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/scripts"
  cp -R "$root/worksheet_maker" "$root/worksheet_window" "$root/translations" "$work/tree/"
  cp "$check" "$work/tree/scripts/"
}

fails() { # fails WHAT EXPECTED: the check on the copy fails and its output holds EXPECTED
  if "$work/tree/scripts/check_translations" "$work/tree" >"$work/out" 2>&1; then
    cat "$work/out"
    echo "FAIL: the check passed with $1"
    exit 1
  fi
  if ! grep -qF -- "$2" "$work/out"; then
    cat "$work/out"
    echo "FAIL: with $1 the check did not say: $2"
    exit 1
  fi
  echo "PASS: $1"
}

fresh_copy
"$work/tree/scripts/check_translations" "$work/tree" || { echo "FAIL: the tree as it is fails the check"; exit 1; }
echo "PASS: the tree as it is"

fresh_copy
cat >"$work/tree/worksheet_window/new_words.cpp" <<'CPP'
#include <QCoreApplication>
QString NewWords() { return QCoreApplication::translate("NewWords", "A sentence nobody translated."); }
CPP
fails "a new string in the window" '"A sentence nobody translated." has no finished translation'

fresh_copy
sed -i '/<source>--language takes %1 or %2.<\/source>/,/<translation>/s/<translation>/<translation type="unfinished">/' "$work/tree/translations/quorvel-worksheet_fr.ts"
fails "a translation marked unfinished" 'quorvel-worksheet_fr.ts: SheetLanguage: "--language takes %1 or %2." has no finished translation'

fresh_copy
sed -i 's|</context>|<message><source>Gone from the sources.</source><translation>Weg.</translation></message></context>|' \
  "$work/tree/translations/quorvel-worksheet_de.ts"
fails "a string gone from the sources" '"Gone from the sources." is no longer in the sources'

fresh_copy
sed -i 's|<translation>--language aceita %1 ou %2.</translation>|<translation>--language aceita %1.</translation>|' \
  "$work/tree/translations/quorvel-worksheet_pt_BR.ts"
fails "a dropped place holder" "quorvel-worksheet_pt_BR.ts: SheetLanguage: \"--language takes %1 or %2.\" is translated with the place holders"
