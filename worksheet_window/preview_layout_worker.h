// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lays out the preview's pages away from the window's thread, so that a large set (thousands of
// problems) never holds the window still: the window keeps its last good pages and a progress line
// until the new ones are ready.

#include "worksheet_maker/sheet_layout.h"
#include "worksheet_maker/sheet_options.h"
#include "worksheet_window/sheet_preview.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace quorvel {

// What a layout of the preview gives: the pages, or why there are none.
struct PreviewLayout {
    std::unique_ptr<PreviewPages> pages;
    QString answerRule; // the rules of the answers, which the sheet states unless the teacher writes her own
    QString sheetError; // the sentence of options that make no sheet
    bool outOfMemory = false;
};

// Lays out the pages of `options` for `part` in the calling thread. `progress` is told the problems
// laid out as it goes and may throw to stop it (the exception passes out of this).
PreviewLayout LayOutPreview(const SheetOptions &options, SheetPart part, const LayoutProgress &progress = {});

// Runs one layout at a time on the thread pool. A newer layout, or Stop(), stops the one running,
// whose pages are never handed out; the destructor stops it and waits for its thread to let go.
class PreviewLayoutWorker : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(PreviewLayout)>;
    using Progress = std::function<void(int done, int total)>;

    // `done` and `progress` are called in this object's thread, for the newest layout only.
    PreviewLayoutWorker(Done done, Progress progress, QObject *parent = nullptr);
    ~PreviewLayoutWorker() override;
    PreviewLayoutWorker(const PreviewLayoutWorker &) = delete;
    PreviewLayoutWorker &operator=(const PreviewLayoutWorker &) = delete;

    void Start(const SheetOptions &options, SheetPart part);
    void Stop();
    bool Running() const { return running_; }

private:
    struct Run {
        std::shared_ptr<std::atomic<bool>> stop;
        QFuture<void> finished;
    };

    Done done_;
    Progress progress_;
    std::vector<Run> runs_; // the newest last; the older ones are stopping
    quint64 newest_ = 0;
    bool running_ = false;
};

} // namespace quorvel
