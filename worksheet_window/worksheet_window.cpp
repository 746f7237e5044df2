// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_window/worksheet_window.h"

#include "engine/problem_data.h"
#include "worksheet_maker/sheet_maker.h"
#include "worksheet_window/bounded_spin_box.h"
#include "worksheet_window/preview_layout_worker.h"
#include "worksheet_window/sheet_preview.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

namespace quorvel {

WorksheetWindow::WorksheetWindow(const WindowSettings &start, QWidget *parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Quorvel Worksheets"));
    setObjectName(QStringLiteral("worksheetWindow"));

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    auto *formArea = new QScrollArea(splitter);
    formArea->setObjectName(QStringLiteral("formArea"));
    formArea->setWidgetResizable(true);
    formArea->setFrameShape(QFrame::NoFrame);
    formArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    formArea->setFocusPolicy(Qt::NoFocus);
    auto *form = new QWidget(formArea);
    BuildForm(form);
    formArea->setWidget(form);
    formArea->setMinimumWidth(form->sizeHint().width() + formArea->verticalScrollBar()->sizeHint().width());
    splitter->addWidget(formArea);
    splitter->addWidget(BuildPreview());
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter);

    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(0);
    connect(previewTimer_, &QTimer::timeout, this, [this] { RefreshPreview(false); });

    Apply(start);
    ColourSentences();
    ShowFirstPreview();
}

WorksheetWindow::~WorksheetWindow() = default;

void WorksheetWindow::NewProblems() { seedEdit_->setText(QString::number(QRandomGenerator::system()->generate64())); }

void WorksheetWindow::ColourSentences() {
    // A dark red on a light window, a light red on a dark one: readable either way.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    const QColor warning = dark ? QColor(255, 150, 140) : QColor(160, 0, 0);
    const auto paint = [&warning](QLabel *label) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, warning);
        label->setPalette(colours);
    };
    for (auto &[option, label] : sentences_) paint(label);
    paint(previewNotice_);
    if (outStatus_->property("failed").toBool())
        paint(outStatus_);
    else
        outStatus_->setPalette(palette());
}

bool WorksheetWindow::eventFilter(QObject *watched, QEvent *event) {
    // The whole page stays in view as the window is resized.
    if (watched == previewArea_->viewport() && event->type() == QEvent::Resize &&
        zoomBox_->currentData().toInt() == 0 && !filling_)
        QTimer::singleShot(0, this, [this] {
            const QSize viewport = previewArea_->viewport()->size();
            if (viewport != fittedTo_) {
                fittedTo_ = viewport;
                ShowPages();
            }
        });
    return QWidget::eventFilter(watched, event);
}

void WorksheetWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Moved to a screen of another density, the pages are drawn again for its pixels.
    if (windowHandle() && !followsScreen_) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &WorksheetWindow::ShowPages);
    }
}

void WorksheetWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && outStatus_) ColourSentences();
}

void WorksheetWindow::closeEvent(QCloseEvent *event) {
    WriteWindowSettings(Settings());
    event->accept();
}

QSize StartSize(const QSize &room) { return QSize(1240, 740).boundedTo(room - QSize(40, 60)); }

int RunWorksheetWindow(const ParsedCommandLine &command, bool optionsGiven) {
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel Worksheets"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_WORKSHEETS_APP_ID));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/worksheet_window/worksheet_icon_%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    WindowSettings defaults;
    defaults.options.paper = PaperOfLocale();
    defaults.options.seed = QRandomGenerator::system()->generate64();
    WindowSettings start = ReadWindowSettings(defaults);
    if (optionsGiven) {
        start.options = command.options;
        if (!command.options.seedGiven) start.options.seed = defaults.options.seed;
        start.key = !command.options.keyFile.isEmpty() ? KeyPlacement::Separate
                    : command.options.noKey            ? KeyPlacement::None
                                                       : KeyPlacement::WithSheet;
    }
    WorksheetWindow window(start);
    window.resize(StartSize(window.screen()->availableGeometry().size()));
    window.show();
    return QApplication::exec();
}

} // namespace quorvel
