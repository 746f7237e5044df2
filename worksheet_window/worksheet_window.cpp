// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_window/worksheet_window.h"

#include "engine/problem_data.h"
#include "worksheet_maker/sheet_maker.h"
#include "worksheet_window/bounded_spin_box.h"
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

namespace {

constexpr std::array<std::pair<const char *, ProblemKind>, 4> kKindEntries = {{
    {"Integers", ProblemKind::Integers},
    {"Decimals", ProblemKind::Decimals},
    {"Fractions", ProblemKind::Fractions},
    {"Order of operations", ProblemKind::OrderOfOperations},
}};

QString OperationLabel(const QString &operation) {
    if (operation == QLatin1String("add")) return QStringLiteral("Adding");
    if (operation == QLatin1String("subtract")) return QStringLiteral("Subtracting");
    if (operation == QLatin1String("mixed")) return QStringLiteral("Adding and subtracting");
    if (operation == QLatin1String("multiply")) return QStringLiteral("Multiplying");
    if (operation == QLatin1String("divide")) return QStringLiteral("Dividing");
    if (operation == QLatin1String("any")) return QStringLiteral("Any of the four, at random");
    return QStringLiteral("Order of operations");
}

constexpr std::array<int, 7> kZooms = {0, 50, 75, 100, 125, 150, 200};

QString Pages(int count) { return count == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(count); }

// A word of a command as a shell reads it back.
QString ShellWord(const QString &word) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+,:=@%-]+$"));
    if (plain.match(word).hasMatch()) return word;
    QString quoted = word;
    quoted.replace(u'\'', QLatin1String("'\\''"));
    return u'\'' + quoted + u'\'';
}

// The label of a control with the mnemonic and the colon taken off: what a screen reader says.
QString Spoken(const QString &label) {
    QString text = label;
    text.remove(u'&');
    if (text.endsWith(u':')) text.chop(1);
    return text;
}

} // namespace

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
    connect(previewTimer_, &QTimer::timeout, this, &WorksheetWindow::UpdatePreviewNow);

    Apply(start);
    ColourSentences();
    UpdatePreviewNow();
}

WorksheetWindow::~WorksheetWindow() = default;

QLabel *WorksheetWindow::SentenceLabel(const QString &name) {
    auto *label = new QLabel;
    label->setObjectName(QString(name).remove(QStringLiteral("--")).remove(u'-') + QStringLiteral("Sentence"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    sentences_[name] = label;
    return label;
}

void WorksheetWindow::BuildForm(QWidget *form) {
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 6, 0);
    const auto group = [column](const QString &title) {
        auto *box = new QGroupBox(title);
        auto *rows = new QFormLayout(box);
        rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        column->addWidget(box);
        return rows;
    };
    std::vector<QLabel *> names;
    const auto row = [this, &names](QFormLayout *rows, const QString &label, QWidget *control, const QString &option) {
        auto *name = new QLabel(label);
        names.push_back(name);
        name->setBuddy(control);
        control->setAccessibleName(Spoken(label));
        rows->addRow(name, control);
        if (!option.isEmpty()) rows->addRow(SentenceLabel(option));
    };

    QFormLayout *what = group(QStringLiteral("What the problems are"));
    kindBox_ = new QComboBox;
    kindBox_->setObjectName(QStringLiteral("kindBox"));
    for (const auto &[label, kind] : kKindEntries) kindBox_->addItem(QLatin1String(label), static_cast<int>(kind));
    row(what, QStringLiteral("&Kind:"), kindBox_, QStringLiteral("--kind"));
    operationBox_ = new QComboBox;
    operationBox_->setObjectName(QStringLiteral("operationBox"));
    row(what, QStringLiteral("Operat&ion:"), operationBox_, QString());
    numbersBox_ = new BoundedSpinBox;
    numbersBox_->setObjectName(QStringLiteral("numbersBox"));
    row(what, QStringLiteral("&Numbers in a problem:"), numbersBox_, QStringLiteral("--numbers"));
    largestBox_ = new BoundedSpinBox;
    largestBox_->setObjectName(QStringLiteral("largestBox"));
    row(what, QStringLiteral("&Largest whole number:"), largestBox_, QStringLiteral("--largest"));
    wholeQuotientsBox_ = new QCheckBox(QStringLiteral("Whole-num&ber answers only"));
    wholeQuotientsBox_->setObjectName(QStringLiteral("wholeQuotientsBox"));
    wholeQuotientsBox_->setAccessibleName(QStringLiteral("Whole-number answers only"));
    what->addRow(wholeQuotientsBox_);
    what->addRow(SentenceLabel(QStringLiteral("--whole-quotients")));

    QFormLayout *howMany = group(QStringLiteral("How many"));
    problemsBox_ = new BoundedSpinBox;
    problemsBox_->setObjectName(QStringLiteral("problemsBox"));
    problemsBox_->SetAllowed(1, 1000);
    row(howMany, QStringLiteral("P&roblems:"), problemsBox_, QStringLiteral("--problems"));
    versionsBox_ = new BoundedSpinBox;
    versionsBox_->setObjectName(QStringLiteral("versionsBox"));
    versionsBox_->SetAllowed(1, 26);
    row(howMany, QStringLiteral("&Versions (A, B, ...):"), versionsBox_, QStringLiteral("--versions"));
    auto *seedRow = new QWidget;
    auto *seedLayout = new QHBoxLayout(seedRow);
    seedLayout->setContentsMargins(0, 0, 0, 0);
    seedEdit_ = new QLineEdit;
    seedEdit_->setObjectName(QStringLiteral("seedEdit"));
    seedEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), seedEdit_));
    seedEdit_->setToolTip(QStringLiteral("The same options and seed make the same sheet again."));
    newProblemsButton_ = new QPushButton(QStringLiteral("New proble&ms"));
    newProblemsButton_->setObjectName(QStringLiteral("newProblemsButton"));
    newProblemsButton_->setAccessibleName(QStringLiteral("New problems"));
    newProblemsButton_->setToolTip(QStringLiteral("Draw a new seed: other problems with the same options (Ctrl+R)"));
    seedLayout->addWidget(seedEdit_, 1);
    seedLayout->addWidget(newProblemsButton_);
    auto *seedName = new QLabel(QStringLiteral("See&d:"));
    names.push_back(seedName);
    seedName->setBuddy(seedEdit_);
    seedEdit_->setAccessibleName(QStringLiteral("Seed"));
    howMany->addRow(seedName, seedRow);
    howMany->addRow(SentenceLabel(QStringLiteral("--seed")));

    QFormLayout *page = group(QStringLiteral("The page"));
    titleEdit_ = new QLineEdit;
    titleEdit_->setObjectName(QStringLiteral("titleEdit"));
    titleEdit_->setClearButtonEnabled(true);
    row(page, QStringLiteral("&Title:"), titleEdit_, QStringLiteral("--title"));
    instructionsEdit_ = new QLineEdit;
    instructionsEdit_->setObjectName(QStringLiteral("instructionsEdit"));
    instructionsEdit_->setPlaceholderText(QStringLiteral("None"));
    instructionsEdit_->setClearButtonEnabled(true);
    row(page, QStringLiteral("Instr&uctions:"), instructionsEdit_, QStringLiteral("--instructions"));
    columnsBox_ = new BoundedSpinBox;
    columnsBox_->setObjectName(QStringLiteral("columnsBox"));
    columnsBox_->SetAllowed(1, 4);
    row(page, QStringLiteral("&Columns:"), columnsBox_, QStringLiteral("--columns"));
    spaceBox_ = new QComboBox;
    spaceBox_->setObjectName(QStringLiteral("spaceBox"));
    spaceBox_->addItem(QStringLiteral("Small"), static_cast<int>(WorkSpace::Small));
    spaceBox_->addItem(QStringLiteral("Normal"), static_cast<int>(WorkSpace::Normal));
    spaceBox_->addItem(QStringLiteral("Large"), static_cast<int>(WorkSpace::Large));
    row(page, QStringLiteral("Room to &work:"), spaceBox_, QString());
    paperBox_ = new QComboBox;
    paperBox_->setObjectName(QStringLiteral("paperBox"));
    paperBox_->addItem(QStringLiteral("A4"), static_cast<int>(QPageSize::A4));
    paperBox_->addItem(QStringLiteral("Letter"), static_cast<int>(QPageSize::Letter));
    row(page, QStringLiteral("P&aper:"), paperBox_, QString());
    keyBox_ = new QComboBox;
    keyBox_->setObjectName(QStringLiteral("keyBox"));
    keyBox_->addItem(QStringLiteral("After the sheet"), static_cast<int>(KeyPlacement::WithSheet));
    keyBox_->addItem(QStringLiteral("In a PDF of its own"), static_cast<int>(KeyPlacement::Separate));
    keyBox_->addItem(QStringLiteral("Left out"), static_cast<int>(KeyPlacement::None));
    row(page, QStringLiteral("Answer ke&y:"), keyBox_, QStringLiteral("--key"));

    auto *out = new QGroupBox(QStringLiteral("Out"));
    auto *outLayout = new QVBoxLayout(out);
    auto *buttons = new QHBoxLayout;
    savePdfButton_ = new QPushButton(QStringLiteral("&Save PDF\u2026"));
    savePdfButton_->setObjectName(QStringLiteral("savePdfButton"));
    saveTextButton_ = new QPushButton(QStringLiteral("Save te&xt files\u2026"));
    saveTextButton_->setObjectName(QStringLiteral("saveTextButton"));
    saveTextButton_->setToolTip(QStringLiteral("The drill's two worksheet files, \"Quorvel Questions.txt\" and "
                                               "\"Quorvel Answers.txt\", in a folder you choose"));
    printButton_ = new QPushButton(QStringLiteral("&Print\u2026"));
    printButton_->setObjectName(QStringLiteral("printButton"));
    for (QPushButton *button : {savePdfButton_, saveTextButton_, printButton_}) {
        button->setAccessibleName(Spoken(button->text()).remove(QChar(0x2026)));
        buttons->addWidget(button);
    }
    outLayout->addLayout(buttons);
    outStatus_ = new QLabel;
    outStatus_->setObjectName(QStringLiteral("outStatus"));
    outStatus_->setWordWrap(true);
    outStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    outStatus_->setAccessibleName(QStringLiteral("What was done"));
    outLayout->addWidget(outStatus_);
    column->addWidget(out);
    column->addStretch(1);
    // One column of labels through every group, so the controls line up as one form.
    int widest = 0;
    for (const QLabel *name : names) widest = std::max(widest, name->sizeHint().width());
    for (QLabel *name : names) name->setMinimumWidth(widest);

    connect(kindBox_, &QComboBox::currentIndexChanged, this, [this] {
        OfferWhatFits();
        OptionsChanged();
    });
    connect(operationBox_, &QComboBox::currentIndexChanged, this, [this] {
        OfferWhatFits();
        OptionsChanged();
    });
    for (QSpinBox *box : {static_cast<QSpinBox *>(numbersBox_), static_cast<QSpinBox *>(largestBox_),
                          static_cast<QSpinBox *>(problemsBox_), static_cast<QSpinBox *>(versionsBox_),
                          static_cast<QSpinBox *>(columnsBox_)})
        connect(box, &QSpinBox::valueChanged, this, &WorksheetWindow::OptionsChanged);
    for (QComboBox *box : {spaceBox_, paperBox_, keyBox_})
        connect(box, &QComboBox::currentIndexChanged, this, &WorksheetWindow::OptionsChanged);
    connect(wholeQuotientsBox_, &QCheckBox::toggled, this, &WorksheetWindow::OptionsChanged);
    for (QLineEdit *edit : {titleEdit_, instructionsEdit_, seedEdit_})
        connect(edit, &QLineEdit::textChanged, this, &WorksheetWindow::OptionsChanged);
    connect(newProblemsButton_, &QPushButton::clicked, this, &WorksheetWindow::NewProblems);
    connect(savePdfButton_, &QPushButton::clicked, this, &WorksheetWindow::AskSavePdf);
    connect(saveTextButton_, &QPushButton::clicked, this, &WorksheetWindow::AskSaveTextFiles);
    connect(printButton_, &QPushButton::clicked, this, &WorksheetWindow::AskPrint);
    auto *again = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(again, &QShortcut::activated, this, &WorksheetWindow::NewProblems);
    auto *print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, &WorksheetWindow::AskPrint);
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    auto *save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &WorksheetWindow::AskSavePdf);
}

QWidget *WorksheetWindow::BuildPreview() {
    auto *preview = new QWidget;
    auto *layout = new QVBoxLayout(preview);
    layout->setContentsMargins(6, 0, 0, 0);

    auto *bar = new QHBoxLayout;
    auto *zoomName = new QLabel(QStringLiteral("&Zoom:"));
    zoomBox_ = new QComboBox;
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    for (const int zoom : kZooms)
        zoomBox_->addItem(zoom == 0 ? QStringLiteral("Whole page") : QStringLiteral("%1%").arg(zoom), zoom);
    zoomBox_->setAccessibleName(QStringLiteral("Zoom"));
    zoomBox_->setToolTip(QStringLiteral("Ctrl+Plus and Ctrl+Minus zoom in and out"));
    zoomName->setBuddy(zoomBox_);
    auto *pageName = new QLabel(QStringLiteral("Sheet pa&ge:"));
    pageBox_ = new QSpinBox;
    pageBox_->setObjectName(QStringLiteral("pageBox"));
    pageBox_->setAccessibleName(QStringLiteral("Sheet page"));
    pageName->setBuddy(pageBox_);
    auto *keyPageName = new QLabel(QStringLiteral("Key pag&e:"));
    keyPageBox_ = new QSpinBox;
    keyPageBox_->setObjectName(QStringLiteral("keyPageBox"));
    keyPageBox_->setAccessibleName(QStringLiteral("Key page"));
    keyPageName->setBuddy(keyPageBox_);
    pageCount_ = new QLabel;
    pageCount_->setObjectName(QStringLiteral("pageCount"));
    // The count wraps rather than widen the window past a small screen.
    pageCount_->setWordWrap(true);
    pageCount_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pageCount_->setMinimumWidth(120);
    bar->addWidget(zoomName);
    bar->addWidget(zoomBox_);
    bar->addSpacing(12);
    bar->addWidget(pageName);
    bar->addWidget(pageBox_);
    bar->addWidget(keyPageName);
    bar->addWidget(keyPageBox_);
    bar->addSpacing(12);
    bar->addWidget(pageCount_, 1);
    layout->addLayout(bar);

    previewNotice_ = new QLabel;
    previewNotice_->setObjectName(QStringLiteral("previewNotice"));
    previewNotice_->setWordWrap(true);
    previewNotice_->hide();
    layout->addWidget(previewNotice_);

    previewArea_ = new QScrollArea;
    previewArea_->setObjectName(QStringLiteral("previewArea"));
    previewArea_->setAccessibleName(QStringLiteral("Preview of the pages"));
    previewArea_->setWidgetResizable(true);
    previewArea_->setFocusPolicy(Qt::StrongFocus);
    auto *pagesWidget = new QWidget;
    auto *pagesLayout = new QHBoxLayout(pagesWidget);
    pagesLayout->setSpacing(16);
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
    pagesLayout->addStretch(1);
    pageColumn(pageCaption_, pagePicture_, QStringLiteral("pagePicture"));
    pageColumn(keyCaption_, keyPicture_, QStringLiteral("keyPicture"));
    pagesLayout->addStretch(1);
    previewArea_->setWidget(pagesWidget);
    previewArea_->viewport()->installEventFilter(this);
    layout->addWidget(previewArea_, 1);

    auto *commandRow = new QHBoxLayout;
    auto *commandName = new QLabel(QStringLiteral("To make t&his sheet again, run:"));
    commandLine_ = new QLineEdit;
    commandLine_->setObjectName(QStringLiteral("commandLine"));
    commandLine_->setReadOnly(true);
    commandLine_->setAccessibleName(QStringLiteral("The command that makes this sheet again"));
    commandLine_->setToolTip(QStringLiteral("Run in a terminal, it makes this sheet again, byte for byte."));
    commandName->setBuddy(commandLine_);
    copyButton_ = new QPushButton(QStringLiteral("C&opy"));
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    copyButton_->setAccessibleName(QStringLiteral("Copy the command"));
    commandRow->addWidget(commandName);
    commandRow->addWidget(commandLine_, 1);
    commandRow->addWidget(copyButton_);
    layout->addLayout(commandRow);

    connect(zoomBox_, &QComboBox::currentIndexChanged, this, &WorksheetWindow::ShowPages);
    connect(pageBox_, &QSpinBox::valueChanged, this, &WorksheetWindow::ShowPages);
    connect(keyPageBox_, &QSpinBox::valueChanged, this, &WorksheetWindow::ShowPages);
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(commandLine_->text()); });
    auto *zoomIn = new QShortcut(QKeySequence::ZoomIn, this);
    connect(zoomIn, &QShortcut::activated, this, [this] { ZoomBy(1); });
    auto *zoomInToo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), this);
    connect(zoomInToo, &QShortcut::activated, this, [this] { ZoomBy(1); });
    auto *zoomOut = new QShortcut(QKeySequence::ZoomOut, this);
    connect(zoomOut, &QShortcut::activated, this, [this] { ZoomBy(-1); });
    return preview;
}

void WorksheetWindow::Apply(const WindowSettings &settings) {
    filling_ = true;
    const SheetOptions &o = settings.options;
    kindBox_->setCurrentIndex(std::max(0, kindBox_->findData(static_cast<int>(o.kind))));
    OfferWhatFits();
    operationBox_->setCurrentIndex(std::max(0, operationBox_->findData(o.operation)));
    OfferWhatFits();
    if (numbersBox_->isEnabled()) numbersBox_->setValue(o.numbers.value_or(numbersBox_->Fewest()));
    largestBox_->setValue(o.largest.value_or(DrillLargest(o.kind)));
    wholeQuotientsBox_->setChecked(o.wholeQuotients && wholeQuotientsBox_->isEnabled());
    problemsBox_->setValue(o.problems);
    versionsBox_->setValue(o.versions);
    seedEdit_->setText(QString::number(o.seed));
    seedEdit_->setCursorPosition(0);
    titleEdit_->setText(o.title);
    titleEdit_->setCursorPosition(0);
    instructionsEdit_->setText(o.instructions);
    instructionsEdit_->setCursorPosition(0);
    columnsBox_->setValue(o.columns);
    spaceBox_->setCurrentIndex(std::max(0, spaceBox_->findData(static_cast<int>(o.space))));
    paperBox_->setCurrentIndex(std::max(0, paperBox_->findData(static_cast<int>(o.paper))));
    keyBox_->setCurrentIndex(std::max(0, keyBox_->findData(static_cast<int>(settings.key))));
    zoomBox_->setCurrentIndex(std::max(0, zoomBox_->findData(settings.zoom)));
    folder_ = settings.folder;
    filling_ = false;
}

// Each control offers only what the kind and operation can make.
void WorksheetWindow::OfferWhatFits() {
    const bool filling = filling_;
    filling_ = true;
    const auto kind = static_cast<ProblemKind>(kindBox_->currentData().toInt());
    const QString operation = operationBox_->currentData().toString();
    const QStringList operations = OperationsAllowed(kind);
    QStringList offered;
    for (int i = 0; i < operationBox_->count(); ++i) offered << operationBox_->itemData(i).toString();
    if (offered != operations) {
        const QSignalBlocker quiet(operationBox_);
        operationBox_->clear();
        for (const QString &name : operations) operationBox_->addItem(OperationLabel(name), name);
        operationBox_->setCurrentIndex(std::max(0, static_cast<int>(operations.indexOf(operation))));
    }
    const QString chosen = operationBox_->currentData().toString();
    operationBox_->setEnabled(operations.size() > 1);

    const NumberRange range = NumbersAllowed(kind, chosen);
    const bool wasFewest = numbersBox_->value() == numbersBox_->Fewest();
    numbersBox_->SetAllowed(range.fewest, range.most);
    if (wasFewest) numbersBox_->setValue(range.fewest);
    numbersBox_->setEnabled(range.fewest != range.most);
    numbersBox_->setToolTip(
        range.fewest == range.most
            ? QStringLiteral("These problems always have %1 numbers.").arg(range.fewest)
            : QStringLiteral("From %1 to %2 for these problems.").arg(range.fewest).arg(range.most));

    // The largest number follows the kind's own largest while it is left there.
    const int drillLargest = DrillLargest(kind);
    const bool atMost = largestBox_->value() == largestBox_->Most();
    largestBox_->SetAllowed(1, drillLargest);
    if (atMost) largestBox_->setValue(drillLargest);
    largestBox_->setToolTip(
        QStringLiteral("From 1 to %1, the drill's own largest for these problems.").arg(drillLargest));

    const bool quotients = kind == ProblemKind::Integers && chosen == QLatin1String("divide");
    if (!quotients) wholeQuotientsBox_->setChecked(false);
    wholeQuotientsBox_->setEnabled(quotients);
    wholeQuotientsBox_->setToolTip(quotients ? QStringLiteral("Every answer a whole number")
                                             : QStringLiteral("For dividing integers only"));
    filling_ = filling;
}

SheetOptions WorksheetWindow::Options() const {
    SheetOptions o;
    o.kind = static_cast<ProblemKind>(kindBox_->currentData().toInt());
    o.operation = operationBox_->currentData().toString();
    if (numbersBox_->isEnabled() && numbersBox_->value() != numbersBox_->Fewest()) o.numbers = numbersBox_->value();
    o.problems = problemsBox_->value();
    if (largestBox_->value() != DrillLargest(o.kind)) o.largest = largestBox_->value();
    o.wholeQuotients = wholeQuotientsBox_->isChecked();
    o.versions = versionsBox_->value();
    o.seed = seedEdit_->text().toULongLong();
    o.seedGiven = true;
    o.title = titleEdit_->text().trimmed();
    o.instructions = instructionsEdit_->text().trimmed();
    o.columns = columnsBox_->value();
    o.space = static_cast<WorkSpace>(spaceBox_->currentData().toInt());
    o.paper = static_cast<QPageSize::PageSizeId>(paperBox_->currentData().toInt());
    o.output = lastFile_.isEmpty() ? QStringLiteral("worksheet.pdf") : lastFile_;
    return o;
}

KeyPlacement WorksheetWindow::Key() const { return static_cast<KeyPlacement>(keyBox_->currentData().toInt()); }

WindowSettings WorksheetWindow::Settings() const {
    WindowSettings settings;
    settings.options = Options();
    settings.key = Key();
    settings.zoom = zoomBox_->currentData().toInt();
    settings.folder = folder_;
    return settings;
}

QStringList WorksheetWindow::Problems() const {
    QStringList wrong;
    // The seed is read as the command line reads it, for the same sentence.
    bool ok = false;
    seedEdit_->text().toULongLong(&ok, 10);
    if (!ok) {
        const ParsedCommandLine seed = ParseCommandLine(
            {QStringLiteral("quorvel-worksheet"), QStringLiteral("--seed"), seedEdit_->text()});
        wrong << seed.text;
    }
    // The output's name is the dialog's business, not the form's.
    SheetOptions o = Options();
    o.output = QStringLiteral("worksheet.pdf");
    return wrong + ValidateSheetOptions(o);
}

QString WorksheetWindow::Command(const QString &file) const {
    const SheetOptions o = Options();
    QString command = CommandOf(o);
    const QString sheet = file.isEmpty() ? (lastFile_.isEmpty() ? QStringLiteral("worksheet.pdf") : lastFile_) : file;
    if (Key() == KeyPlacement::None) command += QStringLiteral(" --no-key");
    if (Key() == KeyPlacement::Separate) {
        // The key's file as last saved beside this sheet, or named after the sheet.
        const QFileInfo info(sheet);
        const QString key = file.isEmpty() && !lastKeyFile_.isEmpty()
                                ? lastKeyFile_
                                : info.dir().filePath(info.completeBaseName() + QStringLiteral(" key.pdf"));
        command += QStringLiteral(" --key ") + ShellWord(key);
    }
    return command + QStringLiteral(" -o ") + ShellWord(sheet);
}

void WorksheetWindow::OptionsChanged() {
    if (filling_) return;
    // A large set takes a moment to lay out: it waits until the typing stops, a small one is
    // shown at once.
    const qint64 problems = qint64{problemsBox_->value()} * std::max(1, versionsBox_->value());
    previewTimer_->start(problems > 2000 ? 300 : 0);
}

void WorksheetWindow::ShowSentences(const QStringList &sentences) {
    std::map<QString, QStringList> by;
    for (const QString &sentence : sentences) {
        QString option = sentence.section(u':', 0, 0).section(u',', 0, 0).trimmed();
        if (sentence.startsWith(QLatin1String("--no-key"))) option = QStringLiteral("--key");
        if (!sentences_.count(option)) option = QStringLiteral("--kind");
        by[option] << sentence;
    }
    for (auto &[option, label] : sentences_) {
        const auto found = by.find(option);
        const QString text = found == by.end() ? QString() : found->second.join(u'\n');
        label->setText(text);
        label->setVisible(!text.isEmpty());
        label->setAccessibleName(text);
    }
    const std::map<QString, QWidget *> controls = {{QStringLiteral("--kind"), kindBox_},
                                                   {QStringLiteral("--numbers"), numbersBox_},
                                                   {QStringLiteral("--largest"), largestBox_},
                                                   {QStringLiteral("--whole-quotients"), wholeQuotientsBox_},
                                                   {QStringLiteral("--problems"), problemsBox_},
                                                   {QStringLiteral("--versions"), versionsBox_},
                                                   {QStringLiteral("--seed"), seedEdit_},
                                                   {QStringLiteral("--title"), titleEdit_},
                                                   {QStringLiteral("--instructions"), instructionsEdit_},
                                                   {QStringLiteral("--columns"), columnsBox_},
                                                   {QStringLiteral("--key"), keyBox_}};
    for (const auto &[option, control] : controls) {
        const auto found = by.find(option);
        control->setAccessibleDescription(found == by.end() ? QString() : found->second.join(u' '));
    }
}

void WorksheetWindow::UpdatePreviewNow() {
    previewTimer_->stop();
    const SheetOptions options = Options();
    titleEdit_->setPlaceholderText(DefaultTitle(options));
    const QStringList wrong = Problems();
    ShowSentences(wrong);
    const bool valid = wrong.isEmpty();
    for (QPushButton *button : {savePdfButton_, saveTextButton_, printButton_}) button->setEnabled(valid);
    commandLine_->setText(valid ? Command() : QString());
    commandLine_->setCursorPosition(0);
    if (!valid) {
        previewNotice_->setText(
            QStringLiteral("The preview waits until the options marked in the form can make a sheet."));
        previewNotice_->show();
        pages_.reset();
        pageCount_->clear();
        ShowPages();
        emit previewUpdated();
        return;
    }
    try {
        pages_ = std::make_unique<PreviewPages>(ContentOf(options), PartOf(Key()));
        previewNotice_->hide();
    } catch (const SheetError &error) {
        pages_.reset();
        ShowSentences({QStringLiteral("--numbers: no worksheet can be made with these options: %1")
                           .arg(QString::fromStdString(error.what()))});
        for (QPushButton *button : {savePdfButton_, saveTextButton_, printButton_}) button->setEnabled(false);
        commandLine_->clear();
    } catch (const std::bad_alloc &) {
        pages_.reset();
        previewNotice_->setText(QStringLiteral("There was not enough memory to show this sheet; ask for fewer problems "
                                               "or versions."));
        previewNotice_->show();
    }
    const int problemPages = pages_ ? pages_->ProblemPages() : 0;
    const int keyPages = pages_ ? pages_->Pages().Count() - problemPages : 0;
    const QSignalBlocker pageBlocker(pageBox_), keyBlocker(keyPageBox_);
    pageBox_->setRange(1, std::max(1, problemPages));
    pageBox_->setSuffix(QStringLiteral(" of %1").arg(std::max(1, problemPages)));
    keyPageBox_->setRange(1, std::max(1, keyPages));
    keyPageBox_->setSuffix(QStringLiteral(" of %1").arg(std::max(1, keyPages)));
    keyPageBox_->setEnabled(keyPages > 0);
    if (pages_) {
        QString count = Pages(problemPages + keyPages) + QStringLiteral(": ") + Pages(problemPages) +
                        QStringLiteral(" of problems");
        if (keyPages > 0)
            count += QStringLiteral(", %1 of the answer key").arg(Pages(keyPages)) +
                     (Key() == KeyPlacement::Separate ? QStringLiteral(" (a PDF of its own)") : QString());
        pageCount_->setText(count);
    } else {
        pageCount_->clear();
    }
    ShowPages();
    emit previewUpdated();
}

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
        const int side = pages.Count() > pages_->ProblemPages() && pages_->ProblemPages() > 0 ? 2 : 1;
        const double high = (viewport.height() - pageCaption_->sizeHint().height() - 40) / paper.height();
        const double wide = (viewport.width() - 40 - 16 * (side - 1)) / (side * paper.width());
        dotsPerInch = std::max(20.0, std::min(high, wide));
    } else {
        dotsPerInch = logicalDpiY() * zoom / 100.0;
    }
    const qreal ratio = devicePixelRatioF();
    const int problemPages = pages_->ProblemPages();
    const int page = std::clamp(pageBox_->value(), 1, std::max(1, problemPages)) - 1;
    shownPage_ = problemPages > 0 ? PagePicture(pages, page, dotsPerInch, ratio) : QImage();
    const int keyPages = pages.Count() - problemPages;
    const int keyPage = std::clamp(keyPageBox_->value(), 1, std::max(1, keyPages)) - 1;
    shownKey_ = keyPages > 0 ? PagePicture(pages, problemPages + keyPage, dotsPerInch, ratio) : QImage();
    pagePicture_->setPixmap(QPixmap::fromImage(shownPage_));
    pagePicture_->setAccessibleName(QStringLiteral("Page %1 of the problems").arg(page + 1));
    pageCaption_->setText(QStringLiteral("Problems, page %1 of %2").arg(page + 1).arg(problemPages));
    keyPicture_->setVisible(keyPages > 0);
    keyCaption_->setVisible(keyPages > 0);
    if (keyPages > 0) {
        keyPicture_->setPixmap(QPixmap::fromImage(shownKey_));
        keyPicture_->setAccessibleName(QStringLiteral("Page %1 of the answer key").arg(keyPage + 1));
        keyCaption_->setText(QStringLiteral("Answer key, page %1 of %2").arg(keyPage + 1).arg(keyPages));
    }
}

void WorksheetWindow::ZoomBy(int steps) {
    int index = zoomBox_->currentIndex();
    if (index == 0) {
        // From the whole page to the nearest zoom above or below it.
        const double shown = shownPage_.isNull() ? 96 : shownPage_.width() / shownPage_.devicePixelRatio();
        const double paperWidth = pages_ ? pages_->Pages().Layout().fullRect(QPageLayout::Inch).width() : 8.27;
        const double percent = shown / paperWidth / logicalDpiX() * 100;
        index = 1;
        while (index + 1 < zoomBox_->count() && zoomBox_->itemData(index + 1).toInt() <= percent) ++index;
        if (steps > 0 && index + 1 < zoomBox_->count()) ++index;
    } else {
        index = std::clamp(index + steps, 1, zoomBox_->count() - 1);
    }
    zoomBox_->setCurrentIndex(index);
}

int WorksheetWindow::PreviewPageCount() const { return pages_ ? pages_->Pages().Count() : 0; }

QImage WorksheetWindow::PreviewPicture(bool key) const { return key ? shownKey_ : shownPage_; }

void WorksheetWindow::NewProblems() { seedEdit_->setText(QString::number(QRandomGenerator::system()->generate64())); }

void WorksheetWindow::ShowOut(const OutResult &result) {
    outStatus_->setText(result.sentence);
    outStatus_->setProperty("failed", !result.done);
    ColourSentences();
    outStatus_->setAccessibleDescription(result.sentence);
    if (result.done) {
        if (const QString failure = WriteWindowSettings(Settings()); !failure.isEmpty())
            outStatus_->setText(result.sentence + QStringLiteral(" (The window's settings were not kept: ") + failure +
                                u')');
    }
}

OutResult WorksheetWindow::SavePdfTo(const QString &file, const QString &keyFile) {
    UpdatePreviewNow();
    const OutResult result = SavePdf(Options(), Key(), file, keyFile);
    if (result.done) {
        lastFile_ = file;
        lastKeyFile_ = keyFile;
        folder_ = QFileInfo(file).absolutePath();
        commandLine_->setText(Command());
    }
    ShowOut(result);
    return result;
}

OutResult WorksheetWindow::SaveTextFilesTo(const QString &folder, bool replace) {
    UpdatePreviewNow();
    const OutResult result = SaveTextFiles(Options(), folder, replace);
    if (result.done) folder_ = folder;
    ShowOut(result);
    return result;
}

OutResult WorksheetWindow::PrintTo(QPrinter &printer) {
    UpdatePreviewNow();
    const OutResult result = PrintSheet(printer, Options(), Key());
    ShowOut(result);
    return result;
}

void WorksheetWindow::AskSavePdf() {
    UpdatePreviewNow();
    if (!savePdfButton_->isEnabled()) return;
    const QString folder = folder_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                             : folder_;
    QString name = (titleEdit_->text().trimmed().isEmpty() ? titleEdit_->placeholderText()
                                                           : titleEdit_->text().trimmed());
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral(" "));
    QFileDialog dialog(this, QStringLiteral("Save the worksheet as a PDF"),
                       QDir(folder).filePath(name.simplified() + QStringLiteral(".pdf")),
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setObjectName(QStringLiteral("savePdfDialog"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString file = dialog.selectedFiles().constFirst();
    QString keyFile;
    if (Key() == KeyPlacement::Separate) {
        const QFileInfo info(file);
        QFileDialog keyDialog(this, QStringLiteral("Save the answer key as a PDF"),
                              info.dir().filePath(info.completeBaseName() + QStringLiteral(" key.pdf")),
                              QStringLiteral("PDF files (*.pdf)"));
        keyDialog.setAcceptMode(QFileDialog::AcceptSave);
        keyDialog.setDefaultSuffix(QStringLiteral("pdf"));
        keyDialog.setObjectName(QStringLiteral("saveKeyDialog"));
        if (keyDialog.exec() != QDialog::Accepted || keyDialog.selectedFiles().isEmpty()) {
            ShowOut({false, QStringLiteral("The answer key needs a file of its own; nothing was written.")});
            return;
        }
        keyFile = keyDialog.selectedFiles().constFirst();
    }
    SavePdfTo(file, keyFile);
}

void WorksheetWindow::AskSaveTextFiles() {
    UpdatePreviewNow();
    if (!saveTextButton_->isEnabled()) return;
    const QString start = folder_.isEmpty() ? QDir::homePath() : folder_;
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Choose the folder for \"Quorvel Questions.txt\" and \"Quorvel Answers.txt\""), start);
    if (folder.isEmpty()) return;
    bool replace = false;
    if (QFileInfo::exists(QuestionsFileIn(folder)) || QFileInfo::exists(AnswersFileIn(folder))) {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("Replace the worksheet files?"),
            QStringLiteral("The folder \"%1\" holds worksheet files already; they may hold the problems the drill has "
                           "collected. Replace them with this sheet?")
                .arg(QDir::toNativeSeparators(folder)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            ShowOut({false, QStringLiteral("The worksheet files there were kept; nothing was written.")});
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
    dialog.setMinMax(1, std::max(1, PreviewPageCount()));
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTo(printer);
}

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
