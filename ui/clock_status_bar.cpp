// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clock_status_bar.h"

#include "ui/control_names.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

namespace quorvel {

namespace {

constexpr int kPanelMinimum = 96; // one inch at 96 dots per inch

QLabel *Panel(const char *name, QWidget *parent) {
    auto *panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(kPanelMinimum);
    panel->setIndent(3);
    return panel;
}

} // namespace

ClockStatusBar::ClockStatusBar(const QString &text, QWidget *parent)
    : QStatusBar(parent), text_(Panel(names::statusPanel, this)), date_(Panel(names::datePanel, this)),
      time_(Panel(names::timePanel, this)) {
    text_->setText(text);
    addWidget(text_, 1);
    addPermanentWidget(date_);
    addPermanentWidget(time_);

    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, &ClockStatusBar::Refresh);
    Refresh();
}

void ClockStatusBar::Refresh() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    date_->setText(locale.toString(now.date(), QLocale::ShortFormat));
    time_->setText(locale.toString(now.time(), QLocale::ShortFormat));
    // Just after the next moment at which a text can change: the next full minute, or the next
    // full second where the user's time format shows seconds.
    const bool showsSeconds = locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('s'));
    const int period = showsSeconds ? 1'000 : 60'000;
    const int into = (now.time().second() * 1'000 + now.time().msec()) % period;
    tick_.start(period - into + 20);
}

} // namespace quorvel
