// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the program into a folder (normally assets/):
//     draw_pictures [--contact-sheet SHEET.png] FOLDER
// Run it on the offscreen platform (QT_QPA_PLATFORM=offscreen) where there is no display.
#include "art/lettering.h"
#include "art/picture_catalogue.h"
#include "art/png_output.h"
#include "tools/contact_sheet.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

// Exit status 2 means bad usage and 1 means any other failure; each failure stops the run at once.
int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    QString sheetPath;
    // The option is recognised only as the first of exactly three arguments, so `F --contact-sheet
    // S` falls through to the usage message.
    if (arguments.size() == 3 && arguments[0] == QStringLiteral("--contact-sheet")) {
        sheetPath = arguments[1];
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1) {
        err << "usage: draw_pictures [--contact-sheet SHEET.png] FOLDER\n";
        return 2;
    }
    // Checked before the folder is made, so missing faces stop the run before anything is written.
    const QString missing = quorvel::art::MissingLetteringFaces();
    if (!missing.isEmpty()) {
        err << "draw_pictures: the lettering needs " << missing << " (Debian package fonts-comic-neue)\n";
        return 1;
    }
    const QDir folder(arguments[0]);
    // mkpath(".") makes the folder with any missing parents and also succeeds when it already
    // exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "draw_pictures: cannot make the folder " << folder.path() << "\n";
        return 1;
    }
    const std::vector<quorvel::art::PictureFile> files = quorvel::art::DrawAllPictures();
    for (const quorvel::art::PictureFile &file : files) {
        QString error;
        // The first file that fails stops the run, and the pictures written before it stay in the
        // folder.
        if (!quorvel::art::WriteCompactPng(file.image, file.storage, folder.filePath(file.fileName), &error)) {
            err << "draw_pictures: cannot write " << folder.filePath(file.fileName) << ": " << error << "\n";
            return 1;
        }
    }
    if (!sheetPath.isEmpty()) {
        QString error;
        // The sheet is built from the same drawn files that were just written, and is stored
        // Exact.
        if (!quorvel::art::WriteCompactPng(quorvel::art::ContactSheet(files), quorvel::art::Storage::Exact, sheetPath,
                                           &error)) {
            err << "draw_pictures: cannot write " << sheetPath << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
