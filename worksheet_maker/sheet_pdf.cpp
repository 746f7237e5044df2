// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_pdf.h"

#include "worksheet_maker/sheet_words.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QPdfWriter>
#include <QRegularExpression>

namespace quorvel {

namespace {

constexpr int kResolution = kSheetPdfResolution;

// Qt stamps every PDF with the time it was made and a random document id; both are replaced, in
// place and at the same length, by values that follow from the sheet alone, so that the same
// sheet gives the same bytes.
void MakeRepeatable(QByteArray &pdf, const QByteArray &identity) {
    static const QRegularExpression date(QStringLiteral("D:\\d{14}[^)]*"));
    static const QRegularExpression dateXmp(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[^<\"]*"));
    static const QRegularExpression uuid(
        QStringLiteral("[0-9a-fA-F]{8}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{12}"));
    static const QRegularExpression id(QStringLiteral("/ID \\[ ?<([0-9a-fA-F]+)> ?<([0-9a-fA-F]+)> ?\\]"));
    const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex();
    const auto replaceAll = [&pdf](const QRegularExpression &pattern, const auto &with) {
        QString text = QString::fromLatin1(pdf);
        for (auto match = pattern.globalMatch(text); match.hasNext();) {
            const auto m = match.next();
            for (int group = m.lastCapturedIndex() == 0 ? 0 : 1; group <= m.lastCapturedIndex(); ++group) {
                const QByteArray replacement = with(m.captured(group).size());
                pdf.replace(m.capturedStart(group), replacement.size(), replacement);
            }
        }
    };
    // 2000-01-01, the time of every sheet.
    // The zone after the time ("Z", "+01'00'") keeps its shape, at offset 0.
    replaceAll(date, [](qsizetype size) {
        QByteArray text = QByteArray("D:20000101000000").leftJustified(size, '0', true);
        for (qsizetype i = 16; i < size; ++i) text[i] = i == 16 ? '+' : i == 19 || i == size - 1 ? '\'' : '0';
        return size == 17 ? QByteArray("D:20000101000000Z") : text;
    });
    replaceAll(dateXmp,
               [](qsizetype size) { return QByteArray("2000-01-01T00:00:00").leftJustified(size, ' ', true); });
    replaceAll(uuid, [&hash](qsizetype size) {
        QByteArray text = hash.left(size);
        for (int dash : {8, 13, 18, 23})
            if (size == 36) text[dash] = '-';
        return text;
    });
    replaceAll(id, [&hash](qsizetype size) { return hash.repeated(4).left(size); });
}

} // namespace

QByteArray MakePdfSheet(const SheetContent &content, SheetPart part) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setTitle(part == SheetPart::Key ? AnswerKeyTitle() + QStringLiteral(": ") + content.title
                                               : content.title);
        writer.setCreator(QStringLiteral("quorvel-worksheet"));
        PaintSheet(writer, content, part);
    }
    QByteArray identity = content.command.toUtf8() + QByteArray::number(static_cast<int>(part));
    for (const auto &version : content.versions)
        for (const auto &problem : version.problems) identity += QByteArray::fromStdString(problem.state.problemText);
    MakeRepeatable(bytes, identity);
    return bytes;
}

} // namespace quorvel
