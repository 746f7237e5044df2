// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_window/print_job.h"

#include <QCoreApplication>
#include <QStringList>

#ifdef QUORVEL_HAVE_CUPS
#include <cups/cups.h>

#include <cstring>
#endif

namespace quorvel {

#ifdef QUORVEL_HAVE_CUPS

namespace {

// Id 0 means no job was found yet; FindNewestJob only replaces it with a job of a larger id.
struct NewestJob {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// The newest of this user's jobs on `queue`, finished ones too; false when the scheduler cannot be asked.
bool FindNewestJob(const QByteArray &queue, NewestJob &newest) {
    cups_job_t *jobs = nullptr;
    // Asks for this user's jobs on the queue (myjobs = 1), finished ones as well as active ones. A
    // negative count means the scheduler could not be asked.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0) return false;
    for (int i = 0; i < count; ++i)
        if (jobs[i].id > newest.id) newest = {jobs[i].id, jobs[i].state};
    cupsFreeJobs(count, jobs);
    return true;
}

// The attributes of the printer `queue`, or of its job `job` when given; null when not known.
ipp_t *AskAbout(const QByteArray &queue, int job = 0) {
    char uri[HTTP_MAX_URI];
    // The request goes to the local scheduler at the IPP port, for the printer's URI
    // /printers/<queue>.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.constData());
    ipp_t *request = ippNewRequest(job > 0 ? IPP_OP_GET_JOB_ATTRIBUTES : IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    if (job > 0) ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // cupsDoRequest frees the request and returns the response, or null. The caller owns the
    // response and frees it with ippDelete.
    return cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
}

// The values of the text or keyword attribute `name`, joined.
QString TextOf(ipp_t *attributes, const char *name) {
    // A null response or a missing attribute gives the empty string. Empty values and the keyword
    // "none" are dropped, so job-state-reasons of "none" counts as no reason.
    ipp_attribute_t *attribute = attributes ? ippFindAttribute(attributes, name, IPP_TAG_ZERO) : nullptr;
    QStringList values;
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
        if (const char *value = ippGetString(attribute, i, nullptr); value && *value && std::strcmp(value, "none") != 0)
            values << QString::fromUtf8(value);
    return values.join(QStringLiteral(", "));
}

// Used when no new job appeared. The reason is that the queue refuses jobs when the printer says
// so, and otherwise the scheduler's last error; the printer's state message follows it when there
// is one.
QString Refused(const QByteArray &queue) {
    ipp_t *printer = AskAbout(queue);
    ipp_attribute_t *accepting = printer ? ippFindAttribute(printer, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN)
                                         : nullptr;
    QString reason = accepting && !ippGetBoolean(accepting, 0)
                         ? QCoreApplication::translate("SheetOutput", "the queue is not accepting jobs")
                         : QString::fromUtf8(cupsLastErrorString());
    if (const QString message = TextOf(printer, "printer-state-message"); !message.isEmpty())
        reason += QStringLiteral(": ") + message;
    ippDelete(printer);
    return QCoreApplication::translate(
               "SheetOutput",
               "The printer \"%1\" did not take the job (%2). Nothing was printed; choose another printer, "
               "or print again once it takes jobs.")
        .arg(QString::fromLocal8Bit(queue), reason);
}

// The reason is the first of these that is not empty: the job's printer state message, then its
// state reasons, then a sentence chosen by whether the job was cancelled or aborted.
QString Failed(const QByteArray &queue, int job, ipp_jstate_t state) {
    ipp_t *attributes = AskAbout(queue, job);
    QString reason = TextOf(attributes, "job-printer-state-message");
    if (reason.isEmpty()) reason = TextOf(attributes, "job-state-reasons");
    if (reason.isEmpty())
        reason = state == IPP_JSTATE_CANCELED ? QCoreApplication::translate("SheetOutput", "it was cancelled")
                                              : QCoreApplication::translate("SheetOutput", "it was stopped");
    ippDelete(attributes);
    return QCoreApplication::translate(
               "SheetOutput",
               "The print job %1 on \"%2\" failed (%3); check the printer and its queue, and print again.")
        .arg(job)
        .arg(QString::fromLocal8Bit(queue), reason);
}

bool Paused(const QByteArray &queue) {
    ipp_t *printer = AskAbout(queue);
    ipp_attribute_t *state = printer ? ippFindAttribute(printer, "printer-state", IPP_TAG_ENUM) : nullptr;
    // Only the stopped state counts as paused; a printer that cannot be asked is not called
    // paused.
    const bool stopped = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    ippDelete(printer);
    return stopped;
}

} // namespace

QueueMark MarkQueue(const QString &queue) {
    NewestJob newest;
    // An empty queue name or an unreachable scheduler gives an unknown mark, and OutcomeOfJob then
    // says nothing.
    if (queue.isEmpty() || !FindNewestJob(queue.toLocal8Bit(), newest)) return {};
    return {true, newest.id};
}

JobOutcome OutcomeOfJob(const QString &queue, const QueueMark &mark) {
    const QByteArray name = queue.toLocal8Bit();
    NewestJob newest;
    if (!mark.known || !FindNewestJob(name, newest)) return {};
    // No job is newer than the mark, so the scheduler took nothing. For example, with a mark of 41
    // and a newest job still at 41, the print was refused.
    if (newest.id <= mark.newestJob) return {true, Refused(name)};
    if (newest.state == IPP_JSTATE_ABORTED || newest.state == IPP_JSTATE_CANCELED)
        return {true, Failed(name, newest.id, newest.state)};
    // States below cancelled are those of a job not yet done. Only such a job is checked for a
    // paused printer, and that case is a note, not a failure.
    if (newest.state < IPP_JSTATE_CANCELED && Paused(name))
        return {false, QCoreApplication::translate(
                           "SheetOutput", "The printer is paused, so the job waits in its queue until it is resumed.")};
    return {};
}

#else

// Without CUPS nothing more is known than what Qt's printer says.
QueueMark MarkQueue(const QString &) { return {}; }
// Without CUPS the mark is unknown and the outcome is always empty, so printing reports only what
// Qt's printer says.
JobOutcome OutcomeOfJob(const QString &, const QueueMark &) { return {}; }

#endif

} // namespace quorvel
