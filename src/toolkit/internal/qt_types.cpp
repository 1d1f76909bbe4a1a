// Conversions between the toolkit's types and Qt's.
#include "toolkit/internal/qt_types.h"

#include <QFile>
#include <QStringDecoder>

namespace gravelop {

// Translates text, paths, colours, rectangles and pixels between the toolkit and Qt. The results
// are copies, except for the span from rowOf, which points into the image and lets toQImage fill
// it row by row. Text is tried as UTF-8 first, and a single bad sequence makes the whole of it
// Latin-1.
QString toQString(std::string_view text) {
    const QByteArrayView bytes(text);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
}

QString fromPath(const std::filesystem::path& path) {
    return QFile::decodeName(path.string().c_str());
}

std::filesystem::path toPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QColor toQColor(Colour colour) {
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

QRect toQRect(Rect rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

QImage toQImage(const Picture& picture, Rect area) {
    QImage image(area.width(), area.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        picture.readRow({area.left, area.top + y}, rowOf(image, y));
    return image;
}

// Relies on Colour and a Format_RGB32 pixel sharing one 32-bit layout. The span must not outlive
// the image's buffer.
std::span<Colour> rowOf(QImage& image, int y) {
    return {reinterpret_cast<Colour*>(image.scanLine(y)), static_cast<std::size_t>(image.width())};
}

QFont dialogFont(int points) {
    // Controls have fixed places in pixels, so their text must not follow the screen's resolution.
    constexpr double pixelsPerPoint = 96.0 / 72;
    QFont font(QStringList{"Liberation Sans", "Arial"});
    // For example, 8 points come to 10.67 and round to 11 pixels.
    font.setPixelSize(qRound(points * pixelsPerPoint));
    font.setStyleStrategy(QFont::NoSubpixelAntialias); // pictures are zoomed afterwards
    return font;
}

} // namespace gravelop
