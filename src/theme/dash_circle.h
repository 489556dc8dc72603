#pragma once

#include <QQuickPaintedItem>
#include <QString>

// A dashed ring filling the item, drawn in one colour.
class DashCircle : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString color READ getColor WRITE setColor NOTIFY colorChanged)

public:
    explicit DashCircle(QQuickItem* parent = nullptr);

    // Makes "import DashCircle 1.0" available to QML; call once before loading it.
    static void registerDashCircle();

    QString getColor() const { return color; }
    void setColor(const QString& color);

    void paint(QPainter* painter) override;

signals:
    void colorChanged(const QString& color);

private:
    QString color = QStringLiteral("#193151");
};
