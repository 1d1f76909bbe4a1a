// Pictures from Windows bitmap files.
#include "toolkit/picture.h"

#include "toolkit/files.h"
#include "toolkit/internal/qt_types.h"

#include <QtEndian>

namespace gravelop {
namespace {

/// Qt takes a bitmap whose rows are missing for a good one, and makes up their pixels.
bool isCutShort(std::string_view bytes, QSize size) {
    constexpr std::size_t pixelsOffsetAt = 10;
    constexpr std::size_t infoSizeAt = 14;
    constexpr std::size_t bitsPerPixelAt = 28;
    constexpr std::size_t compressionAt = 30;
    constexpr std::size_t pixelsSizeAt = 34;
    constexpr quint32 windowsInfoSize = 40;
    constexpr quint32 runLength8 = 1;
    constexpr quint32 runLength4 = 2;
    const auto dwordAt = [&](std::size_t at) { return qFromLittleEndian<quint32>(&bytes[at]); };

    if (dwordAt(infoSizeAt) < windowsInfoSize)
        return false; // an older header, laid out otherwise
    const std::size_t start = dwordAt(pixelsOffsetAt);
    // Run-length rows differ in length, so the size of the pixel data has to come from the header.
    if (dwordAt(compressionAt) == runLength8 || dwordAt(compressionAt) == runLength4)
        return bytes.size() < start + dwordAt(pixelsSizeAt);
    const std::size_t bitsPerPixel = qFromLittleEndian<quint16>(&bytes[bitsPerPixelAt]);
    // Each row is padded to a multiple of 4 bytes: 10 pixels of 24 bits are 240 bits, and (240 +
    // 31) / 32 * 4 gives 32 bytes, not 30.
    const std::size_t bytesPerRow = (size.width() * bitsPerPixel + 31) / 32 * 4;
    return bytes.size() < start + bytesPerRow * size.height();
}

} // namespace

Result<Picture> Picture::loadBmp(const std::filesystem::path& path) {
    const Result<std::string> bytes = readFile(path);
    if (!bytes)
        return bytes.error();
    QImage image = QImage::fromData(QByteArrayView(*bytes), "BMP");
    if (image.isNull())
        return Error{"It is not a Windows bitmap."};
    if (isCutShort(*bytes, image.size()))
        return Error{"The file ends before the bitmap does."};

    // The file may hold palette indices or fewer bits per pixel; writeRow() needs rows of whole
    // 32-bit colours.
    image.convertTo(QImage::Format_RGB32);
    Picture picture({image.width(), image.height()});
    for (int y = 0; y < image.height(); ++y)
        picture.pixels_.writeRow({0, y}, rowOf(image, y));
    // This has to follow the last write, since writing makes a block the store's own again.
    // Afterwards, copies that lie on the block grid take over a pointer for each block in place of
    // its pixels.
    picture.pixels_.share();
    return picture;
}

} // namespace gravelop
