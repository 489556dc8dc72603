/*
 * Paints the download and upload rate histories as lines over a fixed number of horizontal slots,
 * scaled so that scaleTop reaches the top, with a translucent area under the download line. Every
 * setter goes through assign, which ignores an unchanged value and otherwise emits changed and
 * repaints.
 */
#include "rate_graph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

RateGraph::RateGraph(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template<typename T>
void RateGraph::assign(T& member, const T& value)
{
    if (member == value)
        return;
    member = value;
    emit changed();
    update();
}

void RateGraph::setDownload(const QVariantList& values) { assign(download, values); }
void RateGraph::setUpload(const QVariantList& values) { assign(upload, values); }
void RateGraph::setScaleTop(double top) { assign(scaleTop, top); }
// At least two slots, so the step's divisor slotCount - 1 is never zero.
void RateGraph::setSlotCount(int count) { assign(slotCount, qMax(2, count)); }
void RateGraph::setDownloadColor(const QColor& color) { assign(downloadColor, color); }
void RateGraph::setUploadColor(const QColor& color) { assign(uploadColor, color); }
void RateGraph::setBaselineColor(const QColor& color) { assign(baselineColor, color); }

QPolygonF RateGraph::points(const QVariantList& values) const
{
    QPolygonF line;
    if (scaleTop <= 0 || values.size() < 2)
        return line;
    // More values than slots: the newest fill them.
    const int count = qMin(int(values.size()), slotCount);
    const int skipped = int(values.size()) - count;
    const double step = width() / (slotCount - 1);
    // Values are right-aligned. With 60 slots and 10 values, first is 50 and the points fall on
    // slots 50 to 59, the last at x = width. With 100 values, the oldest 40 are skipped.
    const int first = slotCount - count;
    line.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double value = qBound(0.0, values.at(skipped + i).toDouble(), scaleTop);
        // Values are clamped to 0..scaleTop; 0 lands at y = height - 1 and scaleTop at y = 1.
        line.append(QPointF((first + i) * step, height() - 1 - (height() - 2) * value / scaleTop));
    }
    return line;
}

void RateGraph::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(baselineColor, 1));
    // Half a pixel up centres the 1-pixel baseline on the bottom pixel row.
    painter->drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));

    const QPolygonF downloadLine = points(download);
    if (!downloadLine.isEmpty()) {
        QPainterPath area;
        area.addPolygon(downloadLine);
        area.lineTo(downloadLine.last().x(), height());
        area.lineTo(downloadLine.first().x(), height());
        area.closeSubpath();
        QColor fill = downloadColor;
        fill.setAlphaF(0.15);
        painter->fillPath(area, fill);
    }
    painter->setBrush(Qt::NoBrush);
    // Download is stroked first, so upload is drawn over it where they cross.
    for (const auto& [line, color] : {std::pair{downloadLine, downloadColor}, std::pair{points(upload), uploadColor}}) {
        if (line.isEmpty())
            continue;
        painter->setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(line);
    }
}
