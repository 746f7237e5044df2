// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include "ui/settings_store.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace quorvel {

namespace {

const QString kApplication = QStringLiteral("Quorvel");
const QString kSection = QStringLiteral("Settings");

struct PlacementKey {
    const char *name;
    int fallback; // 1/1440 inch
    bool isSize;  // a width or height must be at least one pixel
};

// In the order in which they are read and written.
constexpr std::array<PlacementKey, 4> kKeys = {{
    {"MainLeft", 1000, false},
    {"MainTop", 1000, false},
    {"MainWidth", 6500, true},
    {"MainHeight", 6500, true},
}};

constexpr double kUnitsPerInch = 1440.0;

// The smallest piece of the window, in pixels each way, that must lie on one screen for the
// student to reach it and drag it back.
constexpr int kReachable = 32;

// How long after the first show the window system may take to put its frame around the window.
constexpr int kFrameWaitMs = 3000;

double DotsPerInch() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

std::optional<int> ToPixels(const QString &text, const PlacementKey &key, double dpi) {
    bool ok = false;
    const float units = text.toFloat(&ok); // C locale, surrounding blanks ignored
    if (!ok || !std::isfinite(units)) return std::nullopt;
    const double pixels = std::round(static_cast<double>(units) * dpi / kUnitsPerInch);
    const double lowest = key.isSize ? 1.0 : -double{QWIDGETSIZE_MAX};
    if (pixels < lowest || pixels > double{QWIDGETSIZE_MAX}) return std::nullopt;
    return static_cast<int>(pixels);
}

int ToPixels(const PlacementKey &key, double dpi) {
    return static_cast<int>(std::round(key.fallback * dpi / kUnitsPerInch));
}

QRect DefaultPlacement(double dpi) {
    return {ToPixels(kKeys[0], dpi), ToPixels(kKeys[1], dpi), ToPixels(kKeys[2], dpi), ToPixels(kKeys[3], dpi)};
}

bool IsReachable(const QRect &outer) {
    const int wide = std::min(outer.width(), kReachable);
    const int high = std::min(outer.height(), kReachable);
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen *screen) {
        const QRect shown = outer.intersected(screen->geometry());
        return shown.width() >= wide && shown.height() >= high;
    });
}

// The screen that shows most of `outer`, else the primary screen; null when there is no screen.
const QScreen *ScreenOf(const QRect &outer) {
    const QScreen *best = QGuiApplication::primaryScreen();
    qint64 bestArea = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect shown = outer.intersected(screen->geometry());
        const qint64 area = qint64{shown.width()} * shown.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// A placement within the student's reach on the screen that shows most of it: no larger than
// that screen's free area (a window the size of a stored 32767 pixels costs gigabytes at every
// start), its title bar inside that area, from the top edge down, and at least a piece of it
// across, so that it can be dragged.
QRect WithinReach(QRect outer) {
    const QScreen *screen = ScreenOf(outer);
    if (!screen) return outer;
    const QRect area = screen->availableGeometry();
    outer.setSize(outer.size().boundedTo(area.size()));
    const int wide = std::min(outer.width(), kReachable);
    const int high = std::min(outer.height(), kReachable);
    outer.moveTop(std::clamp(outer.top(), area.top(), area.top() + area.height() - high));
    outer.moveLeft(std::clamp(outer.left(), area.left() + wide - outer.width(), area.left() + area.width() - wide));
    return outer;
}

QSize InsideSize(const QWidget &window, QSize outer) {
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    return (outer - frame).expandedTo(QSize(1, 1));
}

// Gives the window its outer size once the window system has put the frame around it. Ends on
// that correction; when something else sized the window first (the student, maximizing); or after
// a while.
class FrameFitter final : public QObject {
public:
    FrameFitter(QWidget &window, QSize outer)
        : QObject(&window), window_(window), outer_(outer), inside_(window.size()) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != &window_) return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!waiting_) {
                waiting_ = true;
                QTimer::singleShot(kFrameWaitMs, this, &QObject::deleteLater);
            }
            Fit();
            break;
        case QEvent::Move:
        case QEvent::Resize: Fit(); break;
        default: break;
        }
        return false;
    }

private:
    void Fit() {
        if (window_.windowState() != Qt::WindowNoState || window_.size() != inside_) {
            Finish();
            return;
        }
        if (window_.frameGeometry().size() == window_.geometry().size()) return; // no frame yet
        Finish();
        if (window_.frameGeometry().size() != outer_) window_.resize(InsideSize(window_, outer_));
    }

    void Finish() {
        window_.removeEventFilter(this);
        deleteLater();
    }

    QWidget &window_;
    QSize outer_;
    QSize inside_;
    bool waiting_ = false;
};

} // namespace

QRect StoredPlacement() {
    const double dpi = DotsPerInch();
    std::array<int, 4> pixels{};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const PlacementKey &key = kKeys[i];
        const QString text = ReadSetting(kApplication, kSection, QString::fromLatin1(key.name),
                                         QString::number(key.fallback));
        pixels[i] = ToPixels(text, key, dpi).value_or(ToPixels(key, dpi));
    }
    const QRect outer(pixels[0], pixels[1], pixels[2], pixels[3]);
    return WithinReach(IsReachable(outer) ? outer : DefaultPlacement(dpi));
}

void StorePlacement(const QRect &closedAt) {
    const double dpi = DotsPerInch();
    // What is written reads back as it is written.
    const QRect outer = IsReachable(closedAt) ? WithinReach(closedAt) : closedAt;
    const std::array<int, 4> pixels = {outer.x(), outer.y(), outer.width(), outer.height()};
    QList<std::pair<QString, QString>> texts;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        // Written in whole units; read back, they round to the same pixel, as a unit is smaller
        // than a pixel at any density below 1440 dots per inch.
        const auto units = std::llround(pixels[i] * kUnitsPerInch / dpi);
        texts.append({QString::fromLatin1(kKeys[i].name), QString::number(units)});
    }
    WriteSettings(kApplication, kSection, texts);
}

void PlaceWindow(QWidget &window, const QRect &outer) {
    // For a window not yet shown, move() places the outer frame and resize() the inside.
    window.move(outer.topLeft());
    window.resize(InsideSize(window, outer.size()));
    new FrameFitter(window, outer.size());
}

} // namespace quorvel
