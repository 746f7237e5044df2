// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_window/worksheet_window.h"

#include "engine/problem_data.h"
#include "worksheet_maker/sheet_maker.h"
#include "worksheet_window/bounded_spin_box.h"
#include "worksheet_window/preview_layout_worker.h"
#include "worksheet_window/sheet_preview.h"

#include <QActionGroup>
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
#include <QMenu>
#include <QMenuBar>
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

// The icons are compiled into the window's library; a static library's resources are registered
// by name, from outside any namespace.
static void RegisterWindowResources() { Q_INIT_RESOURCE(worksheet_window); }

namespace quorvel {

namespace {

// The window's icon in every size the window manager may ask for (_NET_WM_ICON on X11).
QIcon WorksheetIcon() {
    static const bool registered = [] {
        RegisterWindowResources();
        return true;
    }();
    Q_UNUSED(registered);
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/worksheet_window/worksheet_icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

WorksheetWindow::WorksheetWindow(const WindowSettings &start, QWidget *parent) : QMainWindow(parent) {
    // The program's name in the window's language, on the title bar as in the desktop's lists; a
    // window built again in another language names it again.
    //: The program's name on the title bar; Quorvel is a name and stays as it is.
    QApplication::setApplicationDisplayName(tr("Quorvel Worksheets"));
    setWindowTitle(QApplication::applicationDisplayName());
    setObjectName(QStringLiteral("worksheetWindow"));
    setWindowIcon(WorksheetIcon());

    auto *central = new QWidget(this);
    auto *splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setChildrenCollapsible(false);
    auto *formArea = new QScrollArea(splitter);
    formArea->setObjectName(QStringLiteral("formArea"));
    formArea->setWidgetResizable(true);
    formArea->setFrameShape(QFrame::NoFrame);
    formArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    formArea->setFocusPolicy(Qt::NoFocus);
    auto *form = new QWidget(formArea);
    // The ways out stand under the preview, across its width: the form keeps its height for the
    // options on a small screen.
    QWidget *out = BuildOutGroup();
    BuildForm(form);
    formArea->setWidget(form);
    formArea->setMinimumWidth(form->sizeHint().width() + formArea->verticalScrollBar()->sizeHint().width());
    splitter->addWidget(formArea);
    auto *previewAndOut = new QWidget(splitter);
    auto *previewLayout = new QVBoxLayout(previewAndOut);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(BuildPreview(), 1);
    auto *outRow = new QHBoxLayout;
    outRow->setContentsMargins(6, 0, 0, 0); // in line with the preview's own margin
    outRow->addWidget(out);
    previewLayout->addLayout(outRow);
    splitter->addWidget(previewAndOut);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter);
    setCentralWidget(central);
    BuildMenus();

    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(0);
    connect(previewTimer_, &QTimer::timeout, this, [this] { RefreshPreview(false); });

    Apply(start);
    ColourSentences();
    ShowFirstPreview();
}

WorksheetWindow::~WorksheetWindow() = default;

// The menu bar holds the ways out and the zoom, with their keys; the buttons beside the form do
// the same. A menu item is enabled when its button is.
void WorksheetWindow::BuildMenus() {
    QMenu *file = menuBar()->addMenu(tr("&File"));
    savePdfAction_ = file->addAction(tr("&Save PDF…"), this, &WorksheetWindow::AskSavePdf);
    savePdfAction_->setShortcut(QKeySequence::Save);
    saveTextAction_ = file->addAction(tr("Save &text files…"), this, &WorksheetWindow::AskSaveTextFiles);
    printAction_ = file->addAction(tr("&Print…"), this, &WorksheetWindow::AskPrint);
    printAction_->setShortcut(QKeySequence::Print);
    file->addSeparator();
    QAction *quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(this, &WorksheetWindow::previewUpdated, this, [this] {
        savePdfAction_->setEnabled(savePdfButton_->isEnabled());
        saveTextAction_->setEnabled(saveTextButton_->isEnabled());
        printAction_->setEnabled(printButton_->isEnabled());
    });

    QMenu *view = menuBar()->addMenu(tr("&View"));
    QAction *zoomIn = view->addAction(tr("Zoom &in"), this, [this] { ZoomBy(1); });
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction *zoomOut = view->addAction(tr("Zoom &out"), this, [this] { ZoomBy(-1); });
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    view->addSeparator();
    // The zoom box's choices, checked as the box changes, whichever of the two was used.
    zoomActions_ = new QActionGroup(this);
    for (int index = 0; index < zoomBox_->count(); ++index) {
        QAction *zoom = view->addAction(index == 0 ? tr("&Whole page") : zoomBox_->itemText(index));
        zoom->setCheckable(true);
        zoomActions_->addAction(zoom);
        connect(zoom, &QAction::triggered, this, [this, index] { zoomBox_->setCurrentIndex(index); });
    }
    zoomActions_->actions().constFirst()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    const auto checkZoom = [this](int index) {
        if (index >= 0 && index < zoomActions_->actions().size()) zoomActions_->actions().at(index)->setChecked(true);
    };
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, checkZoom);
    checkZoom(zoomBox_->currentIndex());
}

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
    return QMainWindow::eventFilter(watched, event);
}

void WorksheetWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // Moved to a screen of another density, the pages are drawn again for its pixels.
    if (windowHandle() && !followsScreen_) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &WorksheetWindow::ShowPages);
    }
}

void WorksheetWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && outStatus_) ColourSentences();
}

void WorksheetWindow::closeEvent(QCloseEvent *event) {
    WriteWindowSettings(Settings());
    event->accept();
}

WorksheetWindowInPlace::WorksheetWindowInPlace(const WindowSettings &settings, const QSize &size) {
    Open(settings);
    window_->resize(size);
    window_->show();
}

WorksheetWindowInPlace::~WorksheetWindowInPlace() = default;

void WorksheetWindowInPlace::Open(const WindowSettings &settings) {
    auto opened = std::make_unique<WorksheetWindow>(settings);
    connect(opened.get(), &WorksheetWindow::languageChanged, this, [this] {
        // Not from inside the old window's own signal: it is deleted once the new one stands.
        QTimer::singleShot(0, this, [this] { Open(window_->Settings()); });
    });
    if (window_) {
        opened->setGeometry(window_->geometry());
        opened->setWindowState(window_->windowState());
        opened->show();
        window_->hide();
        window_.release()->deleteLater();
        WriteWindowSettings(opened->Settings());
    }
    window_ = std::move(opened);
}

QSize StartSize(const QSize &room) { return QSize(1240, 740).boundedTo(room - QSize(40, 60)); }

int RunWorksheetWindow(const ParsedCommandLine &command, bool optionsGiven) {
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_WORKSHEETS_APP_ID));
    QApplication::setWindowIcon(WorksheetIcon());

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
    // The language chosen in the window before, unless the command line gave the options.
    if (!optionsGiven && !start.language.isEmpty() && start.language != InstalledSheetLanguage() &&
        !InstallSheetLanguage(start.language))
        InstallSheetLanguage(InstalledSheetLanguage());
    WorksheetWindowInPlace window(start, StartSize(QGuiApplication::primaryScreen()->availableGeometry().size()));
    return QApplication::exec();
}

} // namespace quorvel
