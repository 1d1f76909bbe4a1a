// Conversions between the toolkit's types and Qt's. Nothing outside the toolkit includes this.
#pragma once

#include "toolkit/picture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <filesystem>
#include <span>
#include <string_view>

namespace gravelop {

/// Text that is not UTF-8 is read as Latin-1.
QString toQString(std::string_view text);

QString fromPath(const std::filesystem::path& path);
std::filesystem::path toPath(const QString& path);

QColor toQColor(Colour colour);
QRect toQRect(Rect rect);

/// The area must lie inside the picture.
QImage toQImage(const Picture& picture, Rect area);
std::span<Colour> rowOf(QImage& image, int y);

/// The face of dialogs and of text on pictures.
QFont dialogFont(int points);

} // namespace gravelop
