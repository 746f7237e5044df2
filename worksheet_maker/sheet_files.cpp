// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <memory>

namespace quorvel {

namespace {

QString CannotWrite(const QString &path, const QString &reason) {
    return QStringLiteral("The file \"%1\" could not be written (%2); check that its folder exists and can be "
                          "written to, and that there is room on the disk.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString WriteFilesWhole(const std::vector<std::pair<QString, QByteArray>> &files) {
    std::vector<std::unique_ptr<QSaveFile>> open;
    for (const auto &[path, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly)) return CannotWrite(path, file->errorString());
        if (file->write(bytes) != bytes.size()) return CannotWrite(path, file->errorString());
        open.push_back(std::move(file));
    }
    // Everything is written; only the renames are left, which fail only when the folder changes
    // under us. A target renamed already is then taken out again, so no half sheet stays behind.
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (!open[i]->commit()) {
            const QString sentence = CannotWrite(files[i].first, open[i]->errorString());
            for (std::size_t done = 0; done < i; ++done) QFile::remove(files[done].first);
            return sentence;
        }
    }
    return {};
}

} // namespace quorvel
