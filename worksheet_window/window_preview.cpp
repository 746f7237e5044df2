// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview of the teachers' window: the first problem page and the first key page as they
// print, zoomable, with the page count and the command that makes the sheet again.

#include "worksheet_window/worksheet_window.h"

#include "worksheet_maker/sheet_maker.h"
#include "worksheet_window/preview_layout_worker.h"
#include "worksheet_window/sheet_preview.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

// Index 0 is not a percentage: it means fitting the whole pages into the view. The other entries
// are percentages of the screen's logical resolution, in ascending order. ZoomBy relies on both
// the slot and the order.
constexpr std::array<int, 7> kZooms = {0, 50, 75, 100, 125, 150, 200};

// A set this small is laid out before the window first shows, so that it opens with its pages.
constexpr qint64 kLaidOutBeforeShown = 200;

} // namespace

// Creates the zoom box, the two page spin boxes and the page count label, and returns the bar of
// boxes stacked above the count. Their ranges and suffixes are set later by ShowPageCount.
QLayout *WorksheetWindow::BuildPreviewBar() {
    auto *bar = new QHBoxLayout;
    auto *zoomName = new QLabel(tr("Zoom:"));
    zoomBox_ = new QComboBox;
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    // Each item carries its zoom number as data. ShowPages reads it back through currentData, and
    // Settings saves it.
    for (const int zoom : kZooms)
        zoomBox_->addItem(zoom == 0 ? tr("Whole page") : QStringLiteral("%1%").arg(zoom), zoom);
    zoomBox_->setAccessibleName(tr("Zoom"));
    zoomBox_->setToolTip(tr("Ctrl+Plus and Ctrl+Minus zoom in and out"));
    zoomName->setBuddy(zoomBox_);
    auto *pageName = new QLabel(tr("Sheet pa&ge:"));
    pageBox_ = new QSpinBox;
    pageBox_->setObjectName(QStringLiteral("pageBox"));
    pageBox_->setAccessibleName(tr("Sheet page"));
    pageName->setBuddy(pageBox_);
    auto *keyPageName = new QLabel(tr("Key pag&e:"));
    keyPageBox_ = new QSpinBox;
    keyPageBox_->setObjectName(QStringLiteral("keyPageBox"));
    keyPageBox_->setAccessibleName(tr("Key page"));
    keyPageName->setBuddy(keyPageBox_);
    // The count on a line of its own under the boxes, wrapped to the preview's width: beside them
    // it widened the window past a small screen in the longer languages.
    pageCount_ = new QLabel;
    pageCount_->setObjectName(QStringLiteral("pageCount"));
    pageCount_->setWordWrap(true);
    // Ignored horizontally, so a long translated count never adds to the width the layout asks
    // for, and word wrap takes over instead.
    pageCount_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(zoomName);
    bar->addWidget(zoomBox_);
    bar->addSpacing(12);
    bar->addWidget(pageName);
    bar->addWidget(pageBox_);
    bar->addWidget(keyPageName);
    bar->addWidget(keyPageBox_);
    bar->addStretch(1);
    auto *lines = new QVBoxLayout;
    lines->addLayout(bar);
    lines->addWidget(pageCount_);

    return lines;
}

// Lays out the problem page and the key page side by side, each under its caption, inside a scroll
// area that resizes its contents.
QWidget *WorksheetWindow::BuildPreviewPages() {
    previewArea_ = new QScrollArea;
    previewArea_->setObjectName(QStringLiteral("previewArea"));
    previewArea_->setAccessibleName(tr("Preview of the pages"));
    previewArea_->setWidgetResizable(true);
    previewArea_->setFocusPolicy(Qt::StrongFocus);
    auto *pagesWidget = new QWidget;
    auto *pagesLayout = new QHBoxLayout(pagesWidget);
    pagesLayout->setSpacing(16);
    // Takes references to the member pointers, so each call fills in that column's caption and
    // picture members.
    const auto pageColumn = [pagesLayout](QLabel *&caption, QLabel *&picture, const QString &name) {
        auto *column = new QVBoxLayout;
        caption = new QLabel;
        picture = new QLabel;
        picture->setObjectName(name);
        picture->setFrameShape(QFrame::Box);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(caption);
        column->addWidget(picture);
        column->addStretch(1);
        pagesLayout->addLayout(column);
    };
    // The stretches on both sides centre the two columns when the view is wider than the pages.
    pagesLayout->addStretch(1);
    pageColumn(pageCaption_, pagePicture_, QStringLiteral("pagePicture"));
    pageColumn(keyCaption_, keyPicture_, QStringLiteral("keyPicture"));
    pagesLayout->addStretch(1);
    previewArea_->setWidget(pagesWidget);
    // Sends the viewport's events through this window's eventFilter.
    previewArea_->viewport()->installEventFilter(this);

    return previewArea_;
}

// Holds the read-only command line, which RefreshPreview fills only while the options are valid,
// and a button that copies its text.
QLayout *WorksheetWindow::BuildCommandRow() {
    auto *commandRow = new QHBoxLayout;
    auto *commandName = new QLabel(tr("To make this sheet again, run:"));
    commandLine_ = new QLineEdit;
    commandLine_->setObjectName(QStringLiteral("commandLine"));
    commandLine_->setReadOnly(true);
    commandLine_->setAccessibleName(tr("The command that makes this sheet again"));
    commandLine_->setToolTip(tr("Run in a terminal, it makes this sheet again, byte for byte."));
    commandName->setBuddy(commandLine_);
    copyButton_ = new QPushButton(tr("Copy"));
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    copyButton_->setAccessibleName(tr("Copy the command"));
    commandRow->addWidget(commandName);
    commandRow->addWidget(commandLine_, 1);
    commandRow->addWidget(copyButton_);

    return commandRow;
}

QWidget *WorksheetWindow::BuildPreview() {
    auto *preview = new QWidget;
    auto *layout = new QVBoxLayout(preview);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->addLayout(BuildPreviewBar());
    previewNotice_ = new QLabel;
    previewNotice_->setObjectName(QStringLiteral("previewNotice"));
    previewNotice_->setWordWrap(true);
    previewNotice_->hide();
    layout->addWidget(previewNotice_);
    layoutProgress_ = new QLabel;
    layoutProgress_->setObjectName(QStringLiteral("layoutProgress"));
    layoutProgress_->hide();
    layout->addWidget(layoutProgress_);
    // The worker's first callback hands a finished layout to ShowLayout. Its second reports
    // progress counts to ShowLayoutProgress.
    layout_ = std::make_unique<PreviewLayoutWorker>([this](PreviewLayout done) { ShowLayout(std::move(done)); },
                                                    [this](int done, int total) { ShowLayoutProgress(done, total); });

    layout->addWidget(BuildPreviewPages(), 1);
    layout->addLayout(BuildCommandRow());

    // Zoom and page changes only redraw from the pages already laid out; they never start a new
    // layout.
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, &WorksheetWindow::ShowPages);
    connect(pageBox_, &QSpinBox::valueChanged, this, &WorksheetWindow::ShowPages);
    connect(keyPageBox_, &QSpinBox::valueChanged, this, &WorksheetWindow::ShowPages);
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(commandLine_->text()); });
    return preview;
}

// Lays the pages out on this thread before returning.
void WorksheetWindow::UpdatePreviewNow() { RefreshPreview(true); }

bool WorksheetWindow::LayingOut() const { return layout_->Running(); }

void WorksheetWindow::ShowFirstPreview() {
    const SheetOptions options = Options();
    // The versions count as at least one. For example, 40 problems in 5 versions makes 200 and is
    // laid out at once, while 201 goes to the worker.
    RefreshPreview(qint64{options.problems} * std::max(1, options.versions) <= kLaidOutBeforeShown);
}

// The form's sentences, buttons and command at once; the pages laid out here when `wait` is
// given, else on the layout's thread, the last good pages shown until the new ones are ready.
void WorksheetWindow::RefreshPreview(bool wait) {
    // Stops a refresh that OptionsChanged scheduled, since this call already does its work.
    previewTimer_->stop();
    const SheetOptions options = Options();
    titleEdit_->setPlaceholderText(DefaultTitle(options));
    // Every button, the command and the preview depend on there being no refusals at all.
    const OptionRefusals wrong = Refusals();
    ShowRefusals(wrong);
    const bool valid = wrong.empty();
    for (QPushButton *button : {savePdfButton_, saveTextButton_, printButton_}) button->setEnabled(valid);
    commandLine_->setText(valid ? Command() : QString());
    commandLine_->setCursorPosition(0);
    // While options are refused, any running layout is stopped and pages_ is emptied. ShowPages
    // then greys the last pictures rather than clearing them.
    if (!valid) {
        layout_->Stop();
        layoutProgress_->hide();
        previewNotice_->setText(tr("The preview waits until the options marked in the form can make a sheet."));
        previewNotice_->show();
        pages_.reset();
        pageCount_->clear();
        ShowPages();
        emit previewUpdated();
        return;
    }
    // Any layout still running is stopped first, so only the layout done here is shown.
    if (wait) {
        layout_->Stop();
        ShowLayout(LayOutPreview(options, PartOf(Key())));
    } else {
        layout_->Start(options, PartOf(Key()));
    }
}

// Handles three outcomes of a layout: a sheet error, a lack of memory, or pages. Whichever it is,
// the page count and pictures are redrawn and previewUpdated is emitted.
void WorksheetWindow::ShowLayout(PreviewLayout layout) {
    layoutProgress_->hide();
    if (!layout.sheetError.isEmpty()) {
        pages_.reset();
        // The maker's error is placed beside the columns control. ShowRefusals also empties every
        // other refusal label.
        ShowRefusals({{QStringLiteral("columns"), layout.sheetError}});
        for (QPushButton *button : {savePdfButton_, saveTextButton_, printButton_}) button->setEnabled(false);
        commandLine_->clear();
    } else if (layout.outOfMemory) {
        pages_.reset();
        previewNotice_->setText(tr("There was not enough memory to show this sheet; ask for fewer problems "
                                   "or versions."));
        previewNotice_->show();
    } else {
        // The default instructions, shown in the empty box for the teacher to see what the sheet says.
        instructionsEdit_->setPlaceholderText(layout.answerRule.isEmpty() ? tr("None") : layout.answerRule);
        pages_ = std::move(layout.pages);
        previewNotice_->hide();
    }
    ShowPageCount();
    ShowPages();
    emit previewUpdated();
}

// A count of zero means no problem is finished yet, so a general message is shown in place of
// "problem 0 of 40".
void WorksheetWindow::ShowLayoutProgress(int done, int total) {
    layoutProgress_->setText(done == 0 ? tr("Laying out the pages…")
                                       : tr("Laying out problem %1 of %2…").arg(done).arg(total));
    layoutProgress_->show();
}

// The page boxes' ranges and the count of pages beside them.
void WorksheetWindow::ShowPageCount() {
    // Key pages follow the problem pages. For example, 5 pages with 3 problem pages leaves 2 key
    // pages.
    const int problemPages = pages_ ? pages_->ProblemPages() : 0;
    const int keyPages = pages_ ? pages_->Pages().Count() - problemPages : 0;
    // Blocked so that changing a range, which may clamp a box's value, does not trigger ShowPages.
    // Both callers draw the pages themselves afterwards.
    const QSignalBlocker pageBlocker(pageBox_), keyBlocker(keyPageBox_);
    // With no pages the range is still 1 to 1, so the box keeps a valid value and reads "1 of 1".
    pageBox_->setRange(1, std::max(1, problemPages));
    //: After the page number in the page boxes: "2 of 5". Keep the leading space.
    pageBox_->setSuffix(tr(" of %1").arg(std::max(1, problemPages)));
    keyPageBox_->setRange(1, std::max(1, keyPages));
    keyPageBox_->setSuffix(tr(" of %1").arg(std::max(1, keyPages)));
    keyPageBox_->setEnabled(keyPages > 0);
    if (pages_) {
        const auto pages = [](int count) { return count == 1 ? tr("1 page") : tr("%1 pages").arg(count); };
        const QString total = pages(problemPages + keyPages), problems = pages(problemPages);
        //: The count beside the preview, such as "3 pages: 2 pages of problems, 1 page of the answer key".
        QString count = tr("%1: %2 of problems").arg(total, problems);
        // Only a separate key is called out as a file of its own.
        if (keyPages > 0 && Key() == KeyPlacement::Separate)
            //: As "%1: %2 of problems", the key saved as a PDF file of its own.
            count =
                tr("%1: %2 of problems, %3 of the answer key (a PDF of its own)").arg(total, problems, pages(keyPages));
        else if (keyPages > 0)
            count = tr("%1: %2 of problems, %3 of the answer key").arg(total, problems, pages(keyPages));
        pageCount_->setText(count);
    } else {
        pageCount_->clear();
    }
}

// Renders the chosen problem page and key page at the chosen zoom. The images are kept for ZoomBy
// and PreviewPicture.
void WorksheetWindow::ShowPages() {
    if (!pages_) {
        // The last good pages stay, greyed, until the options make a sheet again.
        pagePicture_->setEnabled(false);
        keyPicture_->setEnabled(false);
        return;
    }
    pagePicture_->setEnabled(true);
    keyPicture_->setEnabled(true);
    const SheetPages &pages = pages_->Pages();
    const QRectF paper = pages.Layout().fullRect(QPageLayout::Inch);
    const int zoom = zoomBox_->currentData().toInt();
    double dotsPerInch = 0;
    if (zoom == 0) {
        // The whole pages in view, with room for their captions, and no scroll bar to change the room.
        const QSize viewport = previewArea_->viewport()->size();
        fittedTo_ = viewport;
        // Two pages share the width only when there are both problem and key pages.
        const int side = pages.Count() > pages_->ProblemPages() && pages_->ProblemPages() > 0 ? 2 : 1;
        // Example: a view of 800 by 600 pixels, a caption 20 high and a paper 8.27 by 11.69 inches
        // give a height fit of (600-20-40)/11.69 ≈ 46.2. Two pages across give a width fit of
        // (800-40-16)/16.54 ≈ 45.0. The smaller fit, 45 dots per inch, is used, and the result
        // never drops below 20.
        const double high = (viewport.height() - pageCaption_->sizeHint().height() - 40) / paper.height();
        const double wide = (viewport.width() - 40 - 16 * (side - 1)) / (side * paper.width());
        dotsPerInch = std::max(20.0, std::min(high, wide));
    } else {
        // At 100% and a logical resolution of 96, a page prints 96 dots per inch, which is its
        // paper size on screen.
        dotsPerInch = logicalDpiY() * zoom / 100.0;
    }
    // The device pixel ratio goes to PagePicture alongside the dots per inch.
    const qreal ratio = devicePixelRatioF();
    const int problemPages = pages_->ProblemPages();
    // The box's value is clamped into the current page range and made zero-based. The key index is
    // then offset by the number of problem pages.
    const int page = std::clamp(pageBox_->value(), 1, std::max(1, problemPages)) - 1;
    shownPage_ = problemPages > 0 ? PagePicture(pages, page, dotsPerInch, ratio) : QImage();
    const int keyPages = pages.Count() - problemPages;
    const int keyPage = std::clamp(keyPageBox_->value(), 1, std::max(1, keyPages)) - 1;
    shownKey_ = keyPages > 0 ? PagePicture(pages, problemPages + keyPage, dotsPerInch, ratio) : QImage();
    pagePicture_->setPixmap(QPixmap::fromImage(shownPage_));
    pagePicture_->setAccessibleName(tr("Page %1 of the problems").arg(page + 1));
    pageCaption_->setText(tr("Problems, page %1 of %2").arg(page + 1).arg(problemPages));
    keyPicture_->setVisible(keyPages > 0);
    keyCaption_->setVisible(keyPages > 0);
    if (keyPages > 0) {
        keyPicture_->setPixmap(QPixmap::fromImage(shownKey_));
        keyPicture_->setAccessibleName(tr("Page %1 of the answer key").arg(keyPage + 1));
        keyCaption_->setText(tr("Answer key, page %1 of %2").arg(keyPage + 1).arg(keyPages));
    }
}

// Changes the zoom by steps. From a fixed zoom it moves along the list but never past index 1, so
// it never returns to the whole-page fit. From the whole page it starts at the fixed zoom nearest
// the size actually shown.
void WorksheetWindow::ZoomBy(int steps) {
    int index = zoomBox_->currentIndex();
    if (index == 0) {
        // From the whole page to the nearest zoom above or below it.
        const double shown = shownPage_.isNull() ? 96 : shownPage_.width() / shownPage_.devicePixelRatio();
        const double paperWidth = pages_ ? pages_->Pages().Layout().fullRect(QPageLayout::Inch).width() : 8.27;
        // Example: a picture 372 pixels wide, on paper 8.27 inches wide at 96 logical dots per
        // inch, is shown at about 46.9%. No zoom above 50 is at or below that, so zooming out
        // lands on 50% and zooming in lands on 75%.
        const double percent = shown / paperWidth / logicalDpiX() * 100;
        index = 1;
        while (index + 1 < zoomBox_->count() && zoomBox_->itemData(index + 1).toInt() <= percent) ++index;
        if (steps > 0 && index + 1 < zoomBox_->count()) ++index;
    } else {
        index = std::clamp(index + steps, 1, zoomBox_->count() - 1);
    }
    zoomBox_->setCurrentIndex(index);
}

// Zero while no pages are held, even when the last pictures are still shown greyed.
int WorksheetWindow::PreviewPageCount() const { return pages_ ? pages_->Pages().Count() : 0; }

// Returns the last rendered image, which outlives a reset of pages_.
QImage WorksheetWindow::PreviewPicture(bool key) const { return key ? shownKey_ : shownPage_; }

} // namespace quorvel
