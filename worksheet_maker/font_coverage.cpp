// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/font_coverage.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QRawFont>

#include <unordered_map>
#include <vector>

namespace quorvel {

namespace {

// Drawn with the letter before it, or not drawn at all.
bool Counted(char32_t letter) {
    // Combining marks, blanks, controls, surrogates and unassigned code points are skipped; any
    // other letter counts only from U+0080 up, so ASCII is never looked up.
    switch (QChar::category(letter)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned: return false;
    default: return letter >= 0x80; // every font of a page has ASCII
    }
}

// Whether some installed font has `letter`; the fonts are opened once, the answers kept.
bool SomeFontDraws(char32_t letter) {
    // One lock covers both the font list and the answer cache, so only one caller at a time can
    // open fonts or change the cache.
    static QMutex guard;
    static std::vector<QRawFont> fonts;
    static std::unordered_map<char32_t, bool> known;
    const QMutexLocker lock(&guard);
    if (const auto found = known.find(letter); found != known.end()) return found->second;
    // Fonts are opened on the first uncached letter; if no family gives a valid raw font, the list
    // stays empty, that letter is cached as not drawn, and opening is tried again on the next new
    // letter.
    if (fonts.empty())
        for (const QString &family : QFontDatabase::families())
            if (QRawFont font = QRawFont::fromFont(QFont(family)); font.isValid()) fonts.push_back(std::move(font));
    bool drawn = false;
    for (const QRawFont &font : fonts)
        if (font.supportsCharacter(letter)) {
            drawn = true;
            break;
        }
    known.emplace(letter, drawn);
    return drawn;
}

} // namespace

QString LettersNoFontDraws(const QString &text) {
    // Without a QGuiApplication no raw font can be made, so the result is empty, the same as when
    // every letter is drawn.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return {};
    std::u32string missing;
    // A letter already in the result is not looked up again; a letter that fonts do draw is
    // answered from the cache after its first lookup.
    for (const char32_t letter : text.toUcs4())
        if (Counted(letter) && missing.find(letter) == std::u32string::npos && !SomeFontDraws(letter))
            missing.push_back(letter);
    return QString::fromUcs4(missing.data(), static_cast<qsizetype>(missing.size()));
}

QString FontPackageFor(const QString &letters) {
    bool pictures = false;
    // A letter of a Chinese, Japanese or Korean script returns at once; otherwise any Symbol_Other
    // letter picks the emoji package, so "ש☺" gives fonts-noto-color-emoji and empty input gives
    // fonts-noto-core.
    for (const char32_t letter : letters.toUcs4()) {
        switch (QChar::script(letter)) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo: return QStringLiteral("fonts-noto-cjk");
        default: break;
        }
        pictures = pictures || QChar::category(letter) == QChar::Symbol_Other;
    }
    return pictures ? QStringLiteral("fonts-noto-color-emoji") : QStringLiteral("fonts-noto-core");
}

} // namespace quorvel
