// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the print scheduler did with a sheet sent to a printer. Qt hands the job to CUPS without
// telling whether the scheduler took it, so the scheduler is asked: before printing, which jobs
// the queue holds already; afterwards, whether a new job is there and what became of it.

#include <QString>

namespace quorvel {

// The queue as it was before printing.
struct QueueMark {
    bool known = false; // false: the scheduler could not be asked; nothing is said afterwards
    int newestJob = 0;
};

QueueMark MarkQueue(const QString &queue);

struct JobOutcome {
    bool failed = false;
    QString sentence; // why it failed, or what the teacher should know about the job (a paused queue)
};

// The fate of the job sent to `queue` since `mark`: refused (no new job), aborted or cancelled by
// the scheduler, or taken, perhaps waiting in a paused queue.
JobOutcome OutcomeOfJob(const QString &queue, const QueueMark &mark);

} // namespace quorvel
