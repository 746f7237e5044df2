// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application_setup.h"

#include "assets/pictures.h"
#include "ui/build_info.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>

namespace quorvel {

namespace {

// The arrow of a menu bar's overflow button: a right-pointing triangle in the palette's button
// text colour of the moment, drawn whenever it is asked for.
class OverflowArrowEngine final : public QIconEngine {
public:
    QIconEngine *clone() const override { return new OverflowArrowEngine; }
    QString key() const override { return QStringLiteral("quorvel-overflow-arrow"); }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return drawn;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        const QRectF box = QRectF(rect).adjusted(rect.width() * 0.3, rect.height() * 0.25, -rect.width() * 0.3,
                                                 -rect.height() * 0.25);
        const QPointF corners[] = {box.topLeft(), QPointF(box.right(), box.center().y()), box.bottomLeft()};
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QApplication::palette().color(group, QPalette::ButtonText));
        painter->drawPolygon(corners, 3);
        painter->restore();
    }
};

// The desktop's style, but for one icon. A menu bar asks for the icon of its overflow button as it
// is made, and Qt's styles read that icon from a PNG file; reading any PNG file by name makes Qt
// load every image-format plugin first, to ask whether one of them reads it: four libraries and
// two thirds of a megabyte at start, for a button that shows only where the menus do not fit (the
// status bar's panels keep the window wider than that). The program's own pictures need no plugin.
class ProgramStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton) return QIcon(new OverflowArrowEngine);
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void SetUpApplication() {
    // The desktop ties the windows to the installed desktop entry by these: the desktop file name
    // is the Wayland app id, the application name the X11 window class. Both must match
    // packaging/, which installs the entry and the icon under QUORVEL_APP_ID.
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    QApplication::setWindowIcon(WindowIcon());
    QApplication::setStyle(new ProgramStyle);
}

} // namespace quorvel
