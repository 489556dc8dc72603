#include "dash_circle.h"

#include <QPainter>
#include <QPen>
#include <QQmlEngine>

DashCircle::DashCircle(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setObjectName(QStringLiteral("DashCircle"));
}

void DashCircle::registerDashCircle()
{
    qmlRegisterType<DashCircle>("DashCircle", 1, 0, "DashCircle");
}

void DashCircle::setColor(const QString& color)
{
    this->color = color;
    update();
}

void DashCircle::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen{QColor(color)};
    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // One pixel less keeps the right and bottom edge of the ring inside the item.
    painter->drawEllipse(QRectF(0, 0, width() - 1, height() - 1));
}
