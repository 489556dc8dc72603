#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>

// Download (filled) and upload rate as two lines over a fixed number of slots, newest at the
// right edge, scaled to scaleTop. Painted in C++: redrawn every second while connected, so it must
// cost little; a hidden window paints nothing.
class RateGraph : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QVariantList download READ downloadValue WRITE setDownload NOTIFY changed)
    Q_PROPERTY(QVariantList upload READ uploadValue WRITE setUpload NOTIFY changed)
    Q_PROPERTY(double scaleTop READ scaleTopValue WRITE setScaleTop NOTIFY changed)
    Q_PROPERTY(int slotCount READ slotCountValue WRITE setSlotCount NOTIFY changed)
    Q_PROPERTY(QColor downloadColor READ downloadColorValue WRITE setDownloadColor NOTIFY changed)
    Q_PROPERTY(QColor uploadColor READ uploadColorValue WRITE setUploadColor NOTIFY changed)
    Q_PROPERTY(QColor baselineColor READ baselineColorValue WRITE setBaselineColor NOTIFY changed)

public:
    explicit RateGraph(QQuickItem* parent = nullptr);

    QVariantList downloadValue() const { return download; }
    QVariantList uploadValue() const { return upload; }
    double scaleTopValue() const { return scaleTop; }
    int slotCountValue() const { return slotCount; }
    QColor downloadColorValue() const { return downloadColor; }
    QColor uploadColorValue() const { return uploadColor; }
    QColor baselineColorValue() const { return baselineColor; }

    void setDownload(const QVariantList& values);
    void setUpload(const QVariantList& values);
    void setScaleTop(double top);
    void setSlotCount(int count);
    void setDownloadColor(const QColor& color);
    void setUploadColor(const QColor& color);
    void setBaselineColor(const QColor& color);

    // The line's points in the item's coordinates; empty without a scale or with fewer than two values.
    QPolygonF points(const QVariantList& values) const;

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    template<typename T>
    void assign(T& member, const T& value);

    QVariantList download;
    QVariantList upload;
    double scaleTop = 0;
    int slotCount = 60;
    QColor downloadColor;
    QColor uploadColor;
    QColor baselineColor;
};
