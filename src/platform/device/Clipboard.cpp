/*
 * Converts between UTF-8 strings and Qt's clipboard, which needs the QGuiApplication to exist
 * first.
 */
#include "platform/device/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Platform::Clipboard {

void SetText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

std::string Text() { return QGuiApplication::clipboard()->text().toStdString(); }

}  // namespace Platform::Clipboard
