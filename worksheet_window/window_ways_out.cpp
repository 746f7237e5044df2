// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The ways out of the teachers' window: Save PDF, Save text files and Print, each with its
// dialog, and the command shown for the sheet saved.

#include "worksheet_window/worksheet_window.h"

#include "worksheet_maker/sheet_option_table.h"
#include "worksheet_window/sheet_preview.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace quorvel {

namespace {

// A title as a file's name: without the signs file systems or their users refuse.
QString FileNameOf(QString title) {
    title.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral(" "));
    return title.simplified();
}

} // namespace

QString WorksheetWindow::Command(const QString &file) const {
    const SheetOptions o = Options();
    QString command = CommandOf(o);
    // Only files the teacher chose are named: before the first save the command has no file, and
    // the command line writes its own worksheet.pdf, with the key after the sheet.
    const QString sheet = file.isEmpty() ? lastFile_ : file;
    if (Key() == KeyPlacement::None) command += QStringLiteral(" --no-key");
    if (sheet.isEmpty()) return command;
    if (Key() == KeyPlacement::Separate) {
        // The key's file as last saved beside this sheet, or named after the sheet.
        const QFileInfo info(sheet);
        const QString key = file.isEmpty() && !lastKeyFile_.isEmpty()
                                ? lastKeyFile_
                                : info.dir().filePath(info.completeBaseName() + QStringLiteral(" key.pdf"));
        command += u' ' + CommandWords(QStringLiteral("key"), key);
    }
    // The sheet as -o, the short form a teacher knows from the examples, unless it begins with a dash.
    QString output = CommandWords(QStringLiteral("output"), sheet);
    if (output.startsWith(QLatin1String("--output "))) output.replace(0, 8, QStringLiteral("-o"));
    return command + u' ' + output;
}

int WorksheetWindow::PrintedPageCount() const {
    return pages_ ? static_cast<int>(ClassSetPages(pages_->Pages(), PrintedSet()).size()) : 0;
}

void WorksheetWindow::ShowOut(const OutResult &result) {
    outStatus_->setText(result.sentence);
    outStatus_->setProperty("failed", !result.done);
    ColourSentences();
    if (result.done) {
        if (const QString failure = WriteWindowSettings(Settings()); !failure.isEmpty())
            //: After the sentence of what was saved; the reason and a closing bracket follow. Keep the leading space.
            outStatus_->setText(result.sentence + tr(" (The window's settings were not kept: ") + failure + u')');
    }
    // What a screen reader says is the whole line, the note on the settings included.
    outStatus_->setAccessibleDescription(outStatus_->text());
}

OutResult WorksheetWindow::SavePdfTo(const QString &file, const QString &keyFile) {
    UpdatePreviewNow();
    const OutResult result = SavePdf(Options(), Key(), file, keyFile);
    if (result.done) {
        lastFile_ = file;
        lastKeyFile_ = keyFile;
        pdfFolder_ = QFileInfo(file).absolutePath();
        commandLine_->setText(Command());
    }
    ShowOut(result);
    return result;
}

OutResult WorksheetWindow::SaveTextFilesTo(const QString &folder, bool replace) {
    UpdatePreviewNow();
    const OutResult result = SaveTextFiles(Options(), folder, replace);
    if (result.done) textFolder_ = QFileInfo(folder).absoluteFilePath();
    ShowOut(result);
    return result;
}

OutResult WorksheetWindow::PrintTo(QPrinter &printer) {
    UpdatePreviewNow();
    const OutResult result = PrintSheet(printer, Options(), Key(), PrintedSet());
    if (result.done && !printer.outputFileName().isEmpty())
        printFolder_ = QFileInfo(printer.outputFileName()).absolutePath();
    ShowOut(result);
    return result;
}

void WorksheetWindow::AskSavePdf() {
    UpdatePreviewNow();
    if (!savePdfButton_->isEnabled()) return;
    const QString folder = pdfFolder_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                                : pdfFolder_;
    const QString name = FileNameOf(titleEdit_->text().trimmed().isEmpty() ? titleEdit_->placeholderText()
                                                                           : titleEdit_->text().trimmed());
    QFileDialog dialog(this, tr("Save the worksheet as a PDF"), QDir(folder).filePath(name + QStringLiteral(".pdf")),
                       tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setObjectName(QStringLiteral("savePdfDialog"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString file = dialog.selectedFiles().constFirst();
    QString keyFile;
    if (Key() == KeyPlacement::Separate) {
        const QFileInfo info(file);
        QFileDialog keyDialog(this, tr("Save the answer key as a PDF"),
                              info.dir().filePath(info.completeBaseName() + QStringLiteral(" key.pdf")),
                              tr("PDF files (*.pdf)"));
        keyDialog.setAcceptMode(QFileDialog::AcceptSave);
        keyDialog.setDefaultSuffix(QStringLiteral("pdf"));
        keyDialog.setObjectName(QStringLiteral("saveKeyDialog"));
        if (keyDialog.exec() != QDialog::Accepted || keyDialog.selectedFiles().isEmpty()) {
            ShowOut({false, tr("The answer key needs a file of its own; nothing was written.")});
            return;
        }
        keyFile = keyDialog.selectedFiles().constFirst();
    }
    SavePdfTo(file, keyFile);
}

void WorksheetWindow::AskSaveTextFiles() {
    UpdatePreviewNow();
    if (!saveTextButton_->isEnabled()) return;
    const QString start = textFolder_.isEmpty() ? QDir::homePath() : textFolder_;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose the folder for \"Quorvel Questions.txt\" and \"Quorvel Answers.txt\""), start);
    if (folder.isEmpty()) return;
    bool replace = false;
    if (QFileInfo::exists(QuestionsFileIn(folder)) || QFileInfo::exists(AnswersFileIn(folder))) {
        const auto answer = QMessageBox::question(
            this, tr("Replace the worksheet files?"),
            tr("The folder \"%1\" holds worksheet files already; they may hold the problems the drill has "
               "collected. Replace them with this sheet?")
                .arg(QDir::toNativeSeparators(folder)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            ShowOut({false, tr("The worksheet files there were kept; nothing was written.")});
            return;
        }
        replace = true;
    }
    SaveTextFilesTo(folder, replace);
}

void WorksheetWindow::AskPrint() {
    UpdatePreviewNow();
    if (!printButton_->isEnabled()) return;
    const SheetOptions options = Options();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(options.paper));
    printer.setDocName(options.title.isEmpty() ? DefaultTitle(options) : options.title);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setMinMax(1, std::max(1, PrintedPageCount()));
    // Print to a file proposes the folder it last wrote to (the dialog's own choice is the
    // current folder).
    if (auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
        fileName && !printFolder_.isEmpty()) {
        fileName->setText(QDir(printFolder_).filePath(FileNameOf(printer.docName()) + QStringLiteral(".pdf")));
    }
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTo(printer);
}

} // namespace quorvel
