// Text on a picture.
#include "toolkit/picture.h"

#include "toolkit/internal/qt_types.h"

#include <QFontMetrics>
#include <QPainter>

namespace gravelop {

void Picture::wPuts(Point corner, std::string_view text) {
    const QString line = toQString(text);
    QFont font = dialogFont(pen_.fontPoints);
    if (!pen_.textBackground) // soft strokes would be lost in a busy picture
        font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const Rect box = rectAt(corner, {metrics.horizontalAdvance(line), metrics.height()});
    const Rect visible = overlap(box, drawable());
    if (visible.empty())
        return;
    if (pen_.textBackground)
        fill(visible, *pen_.textBackground);

    // Qt paints on a small patch, as it cannot reach coordinates beyond 32767.
    QImage patch = toQImage(*this, visible);
    const Point origin = corner - visible.corner();
    QPainter painter(&patch);
    painter.setFont(font);
    painter.setPen(toQColor(pen_.textColour));
    painter.drawText(origin.x, origin.y + metrics.ascent(), line);
    painter.end();
    for (int y = 0; y < patch.height(); ++y)
        pixels_.writeRow({visible.left, visible.top + y}, rowOf(patch, y));
}

int Picture::getTextWidth(std::string_view text) const {
    return QFontMetrics(dialogFont(pen_.fontPoints)).horizontalAdvance(toQString(text));
}

} // namespace gravelop
