// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_system_connection.h"

#include "ui/command_line.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace quorvel {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex heldMutex;
QList<HeldMessage> held;
// The window system and the X display given on the command line, which Qt takes over the
// environment's.
QByteArray platformArgument;
QByteArray displayArgument;

// A value and where it came from, as the sentence shows it: ":98" (-display).
QByteArray Quoted(const QByteArray &value, const QByteArray &source) {
    return value.isEmpty() ? QByteArray() : '"' + value + "\" (" + source + ')';
}

QByteArray FromArgumentOrVariable(const QByteArray &argument, const char *option, const char *variable) {
    return argument.isEmpty() ? Quoted(qgetenv(variable), variable) : Quoted(argument, option);
}

// The displays Qt tries without a platform named: Wayland's where one is named or the session is
// one, the X server's where one is named.
QByteArray TriedDisplays() {
    const QByteArray platform = platformArgument.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformArgument;
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return "of the window system " + FromArgumentOrVariable(platformArgument, "-platform", "QT_QPA_PLATFORM");
    QByteArrayList names;
    if (!platform.startsWith("xcb")) {
        const QByteArray wayland = Quoted(qgetenv("WAYLAND_DISPLAY"), "WAYLAND_DISPLAY");
        if (!wayland.isEmpty()) names << wayland;
    }
    if (!platform.startsWith("wayland")) {
        const QByteArray x = FromArgumentOrVariable(displayArgument, "-display", "DISPLAY");
        if (!x.isEmpty()) names << x;
    }
    return names.isEmpty() ? QByteArray() : names.join(" or ");
}

// Writes the sentence and ends the program, with no message of Qt's and no core file.
[[noreturn]] void CannotConnect() {
    const QByteArray tried = TriedDisplays();
    const QByteArray sentence =
        tried.isEmpty() ? "Quorvel cannot open its window: no display is named (DISPLAY and WAYLAND_DISPLAY are "
                          "empty); start it from a desktop session.\n"
                        : "Quorvel cannot open its window: the display " + tried +
                              " could not be reached; start it from a desktop session.\n";
    std::fwrite(sentence.constData(), 1, static_cast<std::size_t>(sentence.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg) CannotConnect();
    const std::lock_guard lock(heldMutex);
    held.append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

WindowSystemConnection::WindowSystemConnection(const QStringList &arguments) {
    platformArgument = QtOptionValue(arguments, QStringLiteral("platform")).toLocal8Bit();
    displayArgument = QtOptionValue(arguments, QStringLiteral("display")).toLocal8Bit();
    earlier_ = qInstallMessageHandler(Hold);
    watching_ = true;
}

WindowSystemConnection::~WindowSystemConnection() { Connected(); }

void WindowSystemConnection::Connected() {
    if (!watching_) return;
    watching_ = false;
    qInstallMessageHandler(earlier_);
    QList<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                         message.function.isNull() ? nullptr : message.function.constData(),
                                         message.category.isNull() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace quorvel
