// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_window/preview_layout_worker.h"

#include "worksheet_maker/sheet_maker.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <new>

namespace quorvel {

namespace {

// Thrown from a layout's progress to stop it.
struct LayoutStopped {};

// The window hears of the progress this often at most: often enough for a line that moves, and
// few enough events not to crowd its own.
constexpr std::chrono::milliseconds kProgressEvery{50};

} // namespace

PreviewLayout LayOutPreview(const SheetOptions &options, SheetPart part, const LayoutProgress &progress) {
    PreviewLayout layout;
    const int total = options.problems * std::max(1, options.versions);
    try {
        if (progress) progress(0, total);
        SheetContent content = ContentOf(options);
        layout.answerRule = AnswerRule(content.versions, content.notation);
        if (progress) progress(0, total);
        layout.pages = std::make_unique<PreviewPages>(std::move(content), part, progress);
    } catch (const SheetError &error) {
        layout.pages.reset();
        layout.sheetError = SheetErrorSentence(error);
    } catch (const std::bad_alloc &) {
        layout.pages.reset();
        layout.outOfMemory = true;
    }
    return layout;
}

PreviewLayoutWorker::PreviewLayoutWorker(Done done, Progress progress, QObject *parent)
    : QObject(parent), done_(std::move(done)), progress_(std::move(progress)) {}

PreviewLayoutWorker::~PreviewLayoutWorker() {
    // Each run stops at its next problem; none may outlive the object it reports to.
    Stop();
    for (Run &run : runs_) run.finished.waitForFinished();
}

void PreviewLayoutWorker::Stop() {
    for (Run &run : runs_) run.stop->store(true);
    std::erase_if(runs_, [](const Run &run) { return run.finished.isFinished(); });
    ++newest_;
    running_ = false;
}

void PreviewLayoutWorker::Start(const SheetOptions &options, SheetPart part) {
    Stop();
    const quint64 number = newest_;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    QThread *home = thread();
    QFuture<void> finished = QtConcurrent::run([this, options, part, stop, number, home] {
        // A layout quicker than this is not announced at all: no line that flashes on and off.
        auto told = std::chrono::steady_clock::now();
        const LayoutProgress progress = [&](int done, int total) {
            if (stop->load()) throw LayoutStopped{};
            const auto now = std::chrono::steady_clock::now();
            if (now - told < kProgressEvery) return;
            told = now;
            QMetaObject::invokeMethod(
                this,
                [this, number, done, total] {
                    if (number == newest_ && running_) progress_(done, total);
                },
                Qt::QueuedConnection);
        };
        try {
            auto layout = std::make_shared<PreviewLayout>(LayOutPreview(options, part, progress));
            if (layout->pages) layout->pages->MoveToThread(home);
            QMetaObject::invokeMethod(
                this,
                [this, number, layout] {
                    if (number != newest_) return;
                    running_ = false;
                    done_(std::move(*layout));
                },
                Qt::QueuedConnection);
        } catch (const LayoutStopped &) {
            // A newer layout, or none, is wanted.
        } catch (const std::bad_alloc &) {
            QMetaObject::invokeMethod(
                this,
                [this, number] {
                    if (number != newest_) return;
                    running_ = false;
                    PreviewLayout layout;
                    layout.outOfMemory = true;
                    done_(std::move(layout));
                },
                Qt::QueuedConnection);
        }
    });
    runs_.push_back({std::move(stop), std::move(finished)});
    running_ = true;
}

} // namespace quorvel
