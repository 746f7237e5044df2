// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded (LD_PRELOAD) into the installed program by scripts/check_package, so that the program
// runs exactly as installed, with no option or hook of its own. Once the main window is on the
// screen, checks from inside the running program that:
//   - every picture of the assets folder is compiled in, pixel for pixel (but the worksheets'
//     window's icons, which quorvel-worksheet holds);
//   - every control's text is drawn in the font family it names (the package brought the faces);
//   - it carries its desktop identity and its window icon at every size;
//   - the main window's background is the picture drawn for the screen's pixel ratio (the @2x
//     file at ratio 2), pixel for pixel wherever no control covers it.
// Then it closes the main window as a user would, so the program ends through its close step with
// exit code 0; after a failed check it ends the program with exit code 1.
// Reads QUORVEL_PROBE_ASSETS (the assets folder of the source tree) and QUORVEL_PROBE_APP_ID.

#include "assets/picture_pixels.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QMainWindow>
#include <QMap>
#include <QRegion>
#include <QRegularExpression>
#include <QResource>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

constexpr int kPollMilliseconds = 100;
constexpr int kPollsBeforeGivingUp = 300;

QStringList failures;

void Fail(const QString &what) {
    failures << what;
    std::fprintf(stderr, "probe: FAILED: %s\n", qPrintable(what));
}

// The program holds each picture as the pixels drawing takes (picture_pixels.h), packed at build
// time from the PNG file of the same name.
QImage Comparable(const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

void CheckPictures(const QDir &assets) {
    QStringList files = assets.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    files.removeIf([](const QString &file) { return file.startsWith(QStringLiteral("worksheet_icon_")); });
    files.replaceInStrings(QRegularExpression(QStringLiteral("\\.png$")), QStringLiteral(".pixels"));
    files.sort();
    QStringList compiled = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    compiled.sort();
    if (files.isEmpty()) Fail(QStringLiteral("no pictures in %1").arg(assets.path()));
    if (compiled != files)
        Fail(QStringLiteral("the program holds the pictures [%1], the assets folder [%2]")
                 .arg(compiled.join(QLatin1Char(' ')), files.join(QLatin1Char(' '))));
    for (const QString &name : files) {
        const QResource inside(QStringLiteral(":/pictures/") + name);
        const QString png = QString(name).replace(QStringLiteral(".pixels"), QStringLiteral(".png"));
        const QImage held = inside.isValid() && inside.compressionAlgorithm() == QResource::NoCompression
                                ? quorvel::picture_pixels::Unpack(inside.data(), inside.size())
                                : QImage();
        if (held.isNull())
            Fail(QStringLiteral("%1 is not in the program as pixels").arg(png));
        else if (Comparable(held) != Comparable(QImage(assets.filePath(png))))
            Fail(QStringLiteral("%1 in the program differs from the assets folder").arg(png));
    }
}

// fontconfig may report a family in another case than the program names it.
bool SameFamily(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void CheckFonts(const QMainWindow &window) {
    // Each family a control names once, with the family it is drawn in and the first control.
    struct Use {
        QString drawnIn;
        QString where;
    };
    QMap<QString, Use> uses;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->inherits("QLabel") && !widget->inherits("QComboBox") && !widget->inherits("QLineEdit")) continue;
        const QString family = widget->font().family();
        if (!uses.contains(family.toLower()))
            uses.insert(family.toLower(), {widget->fontInfo().family(), widget->objectName()});
    }
    if (uses.isEmpty()) Fail(QStringLiteral("the main window has no control with text"));

    for (auto use = uses.cbegin(); use != uses.cend(); ++use) {
        if (!SameFamily(use->drawnIn, use.key()))
            Fail(QStringLiteral("\"%1\" (asked for by %2) is drawn in \"%3\": is that font installed?")
                     .arg(use.key(), use->where, use->drawnIn));
        else
            std::fprintf(stderr, "probe: \"%s\" is drawn in \"%s\"\n", qPrintable(use.key()), qPrintable(use->drawnIn));
    }
}

void CheckIdentity(const QMainWindow &window, const QDir &assets) {
    const QString appId = qEnvironmentVariable("QUORVEL_PROBE_APP_ID");
    if (QGuiApplication::desktopFileName() != appId)
        Fail(
            QStringLiteral("desktop file name \"%1\", expected \"%2\"").arg(QGuiApplication::desktopFileName(), appId));
    if (QCoreApplication::applicationName() != QLatin1String("Quorvel"))
        Fail(QStringLiteral("application name \"%1\"").arg(QCoreApplication::applicationName()));
    if (QCoreApplication::organizationName() != QLatin1String("Quorvel"))
        Fail(QStringLiteral("organisation name \"%1\"").arg(QCoreApplication::organizationName()));

    static const QRegularExpression iconFile(QStringLiteral("^icon_(\\d+)\\.png$"));
    const QIcon icon = window.windowIcon();
    int iconFiles = 0;
    for (const QString &name : assets.entryList({QStringLiteral("icon_*.png")}, QDir::Files)) {
        const QRegularExpressionMatch match = iconFile.match(name);
        if (!match.hasMatch()) continue;
        ++iconFiles;
        const int side = match.captured(1).toInt();
        if (icon.pixmap(QSize(side, side), 1.0).size() != QSize(side, side))
            Fail(QStringLiteral("the window icon has no %1x%1 picture").arg(side));
    }
    if (iconFiles == 0) Fail(QStringLiteral("no icon_*.png in %1").arg(assets.path()));
}

void CheckBackground(const QMainWindow &window, const QDir &assets) {
    QWidget *area = window.centralWidget();
    if (area == nullptr) {
        Fail(QStringLiteral("the main window has no client area"));
        return;
    }
    const qreal ratio = area->devicePixelRatioF();
    if (ratio != 1.0 && ratio != 2.0) {
        Fail(QStringLiteral("run at a pixel ratio of 1 or 2, not %1").arg(ratio));
        return;
    }
    const int scale = static_cast<int>(ratio);
    const QString file = scale == 2 ? QStringLiteral("main_background@2x.png") : QStringLiteral("main_background.png");
    const QImage expected = QImage(assets.filePath(file)).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = area->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Where no visible control lies, the client area shows the background picture and nothing else.
    QRegion bare(QRect(QPoint(0, 0), expected.size() / scale));
    bare &= area->rect();
    for (const QWidget *child : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) bare -= child->geometry();

    long compared = 0, different = 0;
    for (const QRect &rect : bare) {
        for (int y = rect.top() * scale; y < (rect.bottom() + 1) * scale; ++y) {
            for (int x = rect.left() * scale; x < (rect.right() + 1) * scale; ++x) {
                ++compared;
                if (drawn.pixel(x, y) != expected.pixel(x, y)) ++different;
            }
        }
    }
    if (compared == 0) Fail(QStringLiteral("no part of the background is left uncovered to compare"));
    if (different != 0)
        Fail(QStringLiteral("at pixel ratio %1, %2 of %3 background pixels differ from %4")
                 .arg(ratio)
                 .arg(different)
                 .arg(compared)
                 .arg(file));
    else if (compared != 0)
        std::fprintf(stderr, "probe: pixel ratio %g: %ld background pixels match %s\n", ratio, compared,
                     qPrintable(file));
}

QMainWindow *ShownMainWindow() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<QMainWindow *>(widget);
        if (window != nullptr && window->isVisible() && window->windowHandle() != nullptr &&
            window->windowHandle()->isExposed())
            return window;
    }
    return nullptr;
}

void RunChecks(QMainWindow &window) {
    const QDir assets(qEnvironmentVariable("QUORVEL_PROBE_ASSETS"));
    CheckPictures(assets);
    CheckFonts(window);
    CheckIdentity(window, assets);
    CheckBackground(window, assets);
    if (!failures.isEmpty()) {
        QCoreApplication::exit(1);
        return;
    }
    std::fprintf(stderr, "probe: all checks passed\n");
    window.close();
}

void Poll(int pollsLeft) {
    if (QMainWindow *window = ShownMainWindow()) {
        RunChecks(*window);
    } else if (pollsLeft == 0) {
        Fail(QStringLiteral("no main window appeared"));
        QCoreApplication::exit(1);
    } else {
        QTimer::singleShot(kPollMilliseconds, QCoreApplication::instance(), [pollsLeft] { Poll(pollsLeft - 1); });
    }
}

void StartProbe() {
    QTimer::singleShot(kPollMilliseconds, QCoreApplication::instance(), [] { Poll(kPollsBeforeGivingUp); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
