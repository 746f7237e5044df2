// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A PDF read back with pdftotext (poppler-utils), as a reader sees it: the numbered problems and
// answers, each put together again from its words and their places on the page.

#include "worksheet_maker/sheet_words.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace quorvel::testing {

struct PdfWord {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    QString text;
    double Height() const { return y1 - y0; }
    double Middle() const { return (y0 + y1) / 2; }
};

struct PdfPage {
    std::vector<PdfWord> words;
    // In the language installed: a key's page names the key in its corner ("Answer key", "Version
    // B key", "Worked answer key"), by the word those titles share ("key", "Lösungen", "Corrigé").
    bool IsAnswerKey() const {
        QStringList shared = AnswerKeyTitle().split(u' ');
        const QStringList version = VersionKeyTitle(u'A').split(u' ');
        shared.removeIf([&version](const QString &word) { return !version.contains(word); });
        return std::any_of(words.begin(), words.end(), [&shared](const PdfWord &w) {
            return shared.contains(w.text.endsWith(u',') ? w.text.chopped(1) : w.text);
        });
    }
    // The foot begins with the sheet code ("Sheet code 7QK-M4X"): the lowest run of the words
    // before the code, in the language installed.
    double FootTop() const {
        const QStringList before = SheetCodeLine(QString()).split(u' ', Qt::SkipEmptyParts);
        double top = 1e9;
        for (std::size_t i = 0; i + static_cast<std::size_t>(before.size()) <= words.size(); ++i) {
            bool match = true;
            for (qsizetype k = 0; k < before.size() && match; ++k)
                match = words[i + static_cast<std::size_t>(k)].text == before[k];
            if (match) top = words[i].y0;
        }
        return top;
    }
    // The text of the page, its words joined by blanks.
    QString Text() const {
        QStringList texts;
        for (const auto &w : words) texts << w.text;
        return texts.join(u' ');
    }
};

// The words of every page; empty when pdftotext cannot read the file.
inline std::vector<PdfPage> ReadPdfWords(const QString &path, QString &error) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(120000) || pdftotext.exitCode() != 0) {
        error = QStringLiteral("pdftotext failed: ") + pdftotext.errorString() +
                QString::fromLocal8Bit(pdftotext.readAllStandardError());
        return {};
    }
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re"));
    std::vector<PdfPage> pages;
    for (const QString &line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n')) {
        if (line.contains(QLatin1String("<page "))) pages.emplace_back();
        const auto m = word.match(line);
        if (!m.hasMatch() || pages.empty()) continue;
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        pages.back().words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                      m.captured(4).toDouble(), text});
    }
    return pages;
}

// One numbered item put together again: the text of its lines, top to bottom, words left to right
// without the blanks between them. A stacked fraction (smaller figures above and below the middle
// of the line, one over the other) reads " numerator/denominator"; a smaller raised figure that is
// not part of a fraction reads "^figure".
struct PdfItem {
    QString text;
};

inline std::map<int, PdfItem> ReadNumberedItems(const PdfPage &page) {
    static const QRegularExpression number(QStringLiteral("^(\\d+)\\.$"));
    std::vector<std::pair<int, PdfWord>> labels;
    std::vector<PdfWord> rest;
    const double footTop = page.FootTop();
    for (const auto &w : page.words)
        if (const auto m = number.match(w.text); m.hasMatch()) labels.emplace_back(m.captured(1).toInt(), w);
    std::map<int, PdfItem> items;
    if (labels.empty()) return items;
    // Column by column, top to bottom: an item continued in the next column reads on in order.
    std::sort(labels.begin(), labels.end(), [](const auto &a, const auto &b) {
        if (std::fabs(a.second.x1 - b.second.x1) > 5) return a.second.x1 < b.second.x1;
        return a.second.y0 < b.second.y0;
    });
    const double size = labels.front().second.Height();
    std::vector<std::vector<PdfWord>> wordsOf(labels.size());
    for (const auto &w : page.words) {
        if (number.match(w.text).hasMatch() || w.y0 >= footTop - 0.5) continue;
        // The label to the left in the same column, the nearest one above.
        const std::pair<int, PdfWord> *owner = nullptr;
        for (const auto &label : labels) {
            const PdfWord &l = label.second;
            if (l.x1 > w.x0 + 0.5 || l.y0 - 0.6 * size > w.Middle()) continue;
            if (!owner || l.x1 > owner->second.x1 + 1 ||
                (std::fabs(l.x1 - owner->second.x1) <= 1 && l.y0 > owner->second.y0))
                owner = &label;
        }
        if (owner) wordsOf[static_cast<std::size_t>(owner - labels.data())].push_back(w);
    }
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const auto &[n, label] = labels[k];
        const std::vector<PdfWord> &words = wordsOf[k];
        // Lines: the label's, and those of the other words of full size, by height on the page.
        std::vector<double> lineMiddles{label.Middle()};
        for (const auto &w : words) {
            if (w.Height() < 0.9 * size) continue;
            if (std::none_of(lineMiddles.begin(), lineMiddles.end(),
                             [&](double m) { return std::fabs(m - w.Middle()) < 0.3 * size; }))
                lineMiddles.push_back(w.Middle());
        }
        std::sort(lineMiddles.begin(), lineMiddles.end());
        QString text;
        for (const double middle : lineMiddles) {
            std::vector<std::pair<double, QString>> pieces;
            std::vector<PdfWord> above, below;
            for (const auto &w : words) {
                const auto nearest = std::min_element(lineMiddles.begin(), lineMiddles.end(), [&](double a, double b) {
                    return std::fabs(a - w.Middle()) < std::fabs(b - w.Middle());
                });
                if (*nearest != middle) continue;
                if (w.Height() >= 0.9 * size)
                    pieces.emplace_back(w.x0, w.text);
                else
                    (w.Middle() < middle ? above : below).push_back(w);
            }
            for (const auto &top : above) {
                const auto bottom = std::find_if(below.begin(), below.end(), [&](const PdfWord &b) {
                    return std::max(b.x0, top.x0) < std::min(b.x1, top.x1);
                });
                if (bottom == below.end()) {
                    pieces.emplace_back(top.x0, QStringLiteral("^") + top.text);
                } else {
                    pieces.emplace_back(std::min(top.x0, bottom->x0),
                                        QStringLiteral(" %1/%2").arg(top.text, bottom->text));
                    below.erase(bottom);
                }
            }
            for (const auto &b : below) pieces.emplace_back(b.x0, QStringLiteral("?") + b.text);
            std::sort(pieces.begin(), pieces.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
            for (const auto &piece : pieces) text += piece.second;
        }
        items[n].text += text;
    }
    return items;
}

// A printed line of working in the plain notation of ReadProblem: "(−4 7/12) × [2 + 3]" as
// "(-(04+7/12))*(2+3)"; a stacked fraction reads " 7/12", a mixed number's whole part ends in a
// thin space.
inline std::string PlainLine(QString text) {
    text.replace(QChar(0x2212), u'-').replace(QChar(0x00d7), u'*').replace(QChar(0x00f7), u'/');
    text.replace(u'[', u'(').replace(u'{', u'(').replace(u']', u')').replace(u'}', u')');
    static const QRegularExpression mixed(QStringLiteral("(\\d*)\\s*\\x{2009}?\\s(\\d+)/(\\d+)"));
    text.replace(mixed, QStringLiteral("(0\\1+\\2/\\3)"));
    text.remove(QChar(0x2009));
    return text.toStdString();
}

// The same line in school notation as a student writes it out ("(−4 7/12) × [2 + 3]²"): a
// stacked fraction as "7/12", a mixed number's whole part and fraction one blank apart, the
// groups of digits closed up, a raised 2 as "²".
inline std::string SchoolLine(QString text) {
    text.replace(QLatin1String("^2"), QStringLiteral("\u00b2"));
    static const QRegularExpression mixed(QStringLiteral("(\\d)\\x{2009}?\\s+(\\d+/\\d+)"));
    text.replace(mixed, QStringLiteral("\\1\u0001\\2"));
    static const QRegularExpression stacked(QStringLiteral("\\s+(\\d+/\\d+)"));
    text.replace(stacked, QStringLiteral("\\1"));
    text.remove(QChar(0x2009)).replace(QChar(0x0001), u' ');
    return text.toStdString();
}

} // namespace quorvel::testing
