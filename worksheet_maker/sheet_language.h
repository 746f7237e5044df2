// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language the worksheet maker and its window speak: English, the source, or one whose
// translation is packed into the program (translations/*.ts, built with lrelease). The system's
// locale chooses it unless --language names one. The drill (quorvel) never loads these: its window
// and its two text files stay in English.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace quorvel {

// "pt_BR" from "pt-BR.UTF-8", "de_DE" from "de_DE@euro": the language and country a locale or a
// language tag names, without its encoding or variant.
QString LanguageAndCountry(QStringView code);

// The languages a sheet can be made in: "en" first, then each translation shipped.
QStringList SheetLanguages();

// A language's own name for the window's Language choice: "English", "Deutsch", "français",
// "español", "português (Brasil)". Never translated: a teacher finds their language by its name.
QString SheetLanguageName(const QString &code);

// The shipped language a code names ("de", "de_DE.UTF-8", "pt-BR", "fr_CA"): the exact language
// and country, else the language alone; nullopt when none is shipped. "C" and "POSIX" are English.
std::optional<QString> ReadSheetLanguage(QStringView code);

// The language of the system's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them):
// the first of its languages that is shipped, else English.
QString SystemSheetLanguage();

// "--language takes en, de, es, fr or pt_BR." for a refused code.
QString SheetLanguageChoicesSentence();

// Installs the translation of `code` (a value SheetLanguages lists) into the application, with
// Qt's own (qtbase, from Debian's qt6-translations-l10n) so that the file and print dialogs speak
// it too, in place of any installed before; English installs none. Call it once the application
// object exists. False when our own translation could not be loaded (a broken build); Qt's own
// missing is not a failure, its dialogs then stay in English.
bool InstallSheetLanguage(const QString &code);

// The language installed last ("en" before any).
QString InstalledSheetLanguage();

} // namespace quorvel
