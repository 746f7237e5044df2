// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teachers' window: a form over the command line's options, a preview of the pages as they
// print, and the ways out (PDF, the drill's text files, a printer).

#include "worksheet_maker/sheet_options.h"
#include "worksheet_window/sheet_output.h"
#include "worksheet_window/window_settings.h"

#include <QImage>
#include <QMainWindow>
#include <QSize>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class QToolButton;

namespace quorvel {

class BoundedSpinBox;
class PreviewLayoutWorker;
class PreviewPages;
struct PreviewLayout;

class WorksheetWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit WorksheetWindow(const WindowSettings &start, QWidget *parent = nullptr);
    ~WorksheetWindow() override;

    // The options as the form holds them, valid or not, and what is wrong with them (the command
    // line's refusals, each by its option).
    SheetOptions Options() const;
    KeyPlacement Key() const;
    ClassSet PrintedSet() const; // the copies of each version, and the keys or not
    WindowSettings Settings() const;
    OptionRefusals Refusals() const;
    // The command that makes the sheet the window saves, for a PDF named `file`.
    QString Command(const QString &file = QString()) const;

    // The ways out without their dialogs; each says what happened beside its button.
    OutResult SavePdfTo(const QString &file, const QString &keyFile = QString());
    OutResult SaveTextFilesTo(const QString &folder, bool replace);
    OutResult PrintTo(QPrinter &printer);

    // Brings the preview up to date at once (it otherwise follows the form when the events of a
    // change are handled, laid out on another thread).
    void UpdatePreviewNow();
    bool LayingOut() const;       // a layout of the preview is running; the last good pages are shown meanwhile
    int PreviewPageCount() const; // 0 while the options cannot make a sheet
    int PrintedPageCount() const; // the pages Print sends for the class set
    QImage PreviewPicture(bool key) const; // the shown problem page or key page

signals:
    void previewUpdated();
    // The teacher chose another language and it is installed: the window is to be built again in it.
    void languageChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The form (window_form.cpp).
    void BuildMenus();
    void BuildForm(QWidget *form);
    QFormLayout *FormGroup(QVBoxLayout *column, const QString &title);
    void FormRow(QFormLayout *rows, const char *option, QWidget *control, QWidget *field = nullptr);
    void LabelledRow(QFormLayout *rows, const QString &label, const char *option, QWidget *control,
                     QWidget *field = nullptr);
    template <typename Control>
    Control *FormControl(QFormLayout *rows, const char *option);
    void BuildSectionRows(QFormLayout *what);
    void BuildWhatGroup(QFormLayout *what);
    // The problems of the section; the versions and seed of the sheet.
    void BuildHowManyRows(QFormLayout *section, QFormLayout *sheet);
    void BuildPageGroup(QFormLayout *page);
    void BuildLanguageRow(QFormLayout *rows);
    void ChooseLanguage();
    QWidget *BuildOutGroup();
    QLayout *BuildClassSetRows();
    void ConnectForm();
    // The preview (window_preview.cpp).
    QWidget *BuildPreview();
    QLayout *BuildPreviewBar();
    QWidget *BuildPreviewPages();
    QLayout *BuildCommandRow();
    void RefreshPreview(bool wait);
    void ShowFirstPreview();
    void ShowLayout(PreviewLayout layout);
    void ShowLayoutProgress(int done, int total);
    void ShowPageCount();
    void Apply(const WindowSettings &settings);
    void ApplySection(const SheetOptions &section);
    // The form as it shows: the page options and the problem options of the section shown.
    SheetOptions FormOptions() const;
    // The sections (window_sections.cpp).
    void ApplySections(const SheetOptions &sheet);
    SheetOptions WithSections(SheetOptions form) const;
    void KeepShownSection();
    void ShowSection(int index);
    void AddSection();
    void RemoveSection();
    void MoveSection(int by);
    void ShowSectionNames();
    void OfferWhatFits();
    void OptionsChanged();
    void ShowRefusals(const OptionRefusals &refusals);
    void ShowPages();
    void ZoomBy(int steps);
    void NewProblems();
    void AskSavePdf();
    void AskSaveTextFiles();
    void AskPrint();
    void ShowOut(const OutResult &result);
    void ColourSentences();
    QCheckBox *CheckBox(const char *option, const QString &name);
    void RegisterControl(const char *option, QWidget *control);
    struct LevelSizes {
        int numbers = 2, largest = 1;
    };
    LevelSizes SizesOfLevel() const;
    void FillFromLevel();
    QLabel *SentenceLabel(const char *option);

    // The form.
    QComboBox *kindBox_ = nullptr, *operationBox_ = nullptr;
    BoundedSpinBox *numbersBox_ = nullptr, *largestBox_ = nullptr, *problemsBox_ = nullptr, *versionsBox_ = nullptr,
                   *columnsBox_ = nullptr;
    QCheckBox *wholeQuotientsBox_ = nullptr, *noZeroBox_ = nullptr; // whole answers, 0 left out
    QComboBox *levelBox_ = nullptr, *signsBox_ = nullptr, *drawsBox_ = nullptr;
    BoundedSpinBox *smallestBox_ = nullptr;
    QLineEdit *titleEdit_ = nullptr, *instructionsEdit_ = nullptr, *seedEdit_ = nullptr;
    QComboBox *spaceBox_ = nullptr, *paperBox_ = nullptr, *keyBox_ = nullptr;
    QComboBox *printSizeBox_ = nullptr, *keyStyleBox_ = nullptr, *languageBox_ = nullptr;
    QString languageChosen_; // the language the teacher chose in the window; empty: the system's
    QPushButton *newProblemsButton_ = nullptr;
    // The sections: each one's problem options (the shown one's are the form's until another is
    // shown), and the row that chooses them.
    std::vector<SheetOptions> sections_ = std::vector<SheetOptions>(1);
    int shownSection_ = 0;
    QComboBox *sectionBox_ = nullptr;
    QToolButton *addSectionButton_ = nullptr, *removeSectionButton_ = nullptr, *sectionUpButton_ = nullptr,
                *sectionDownButton_ = nullptr;
    QLineEdit *directionsEdit_ = nullptr;
    QCheckBox *mixBox_ = nullptr;
    QFormLayout *sectionRows_ = nullptr;
    std::map<QString, QLabel *> sentences_; // by option: "numbers" ...
    std::map<QString, QWidget *> controls_; // by option: the control a refusal is shown beside
    QPushButton *savePdfButton_ = nullptr, *saveTextButton_ = nullptr, *printButton_ = nullptr;
    QLabel *outStatus_ = nullptr;
    QSpinBox *copiesBox_ = nullptr;
    QCheckBox *printKeysBox_ = nullptr;
    bool keysChosen_ = false;         // the teacher set "Print the keys"; it no longer follows the copies
    std::vector<QLabel *> rowLabels_; // the labels of the form's rows, one width for all

    // The preview.
    QComboBox *zoomBox_ = nullptr;
    QSpinBox *pageBox_ = nullptr, *keyPageBox_ = nullptr;
    QLabel *pageCount_ = nullptr, *previewNotice_ = nullptr, *layoutProgress_ = nullptr;
    QScrollArea *previewArea_ = nullptr;
    QLabel *pageCaption_ = nullptr, *keyCaption_ = nullptr, *pagePicture_ = nullptr, *keyPicture_ = nullptr;
    QLineEdit *commandLine_ = nullptr;
    QPushButton *copyButton_ = nullptr;
    QTimer *previewTimer_ = nullptr;
    std::unique_ptr<PreviewPages> pages_;
    std::unique_ptr<PreviewLayoutWorker> layout_; // after pages_: stopped before the pages go
    QAction *savePdfAction_ = nullptr, *saveTextAction_ = nullptr, *printAction_ = nullptr;
    QActionGroup *zoomActions_ = nullptr;
    QImage shownPage_, shownKey_;
    QSize fittedTo_;
    bool followsScreen_ = false;

    QString pdfFolder_, textFolder_, printFolder_;
    QString lastFile_, lastKeyFile_;
    bool filling_ = false; // the form is being filled in: one update after, not one per control
};

// The size the window opens at on a screen with `room` free for windows: most of a 1366 x 768
// screen, and no more than the room holds.
QSize StartSize(const QSize &room);

// The program's window: opened with `settings` at `size`, and built again in its place, with the
// same options, whenever the teacher chooses another language, so that every word follows.
class WorksheetWindowInPlace : public QObject {
public:
    WorksheetWindowInPlace(const WindowSettings &settings, const QSize &size);
    ~WorksheetWindowInPlace() override;
    WorksheetWindow *Window() const { return window_.get(); }

private:
    void Open(const WindowSettings &settings);
    std::unique_ptr<WorksheetWindow> window_;
};

// Opens the window with the options of `command` when some were given beside --window (else the
// remembered ones), and runs it until it is closed. Needs a QApplication.
int RunWorksheetWindow(const ParsedCommandLine &command, bool optionsGiven);

} // namespace quorvel
