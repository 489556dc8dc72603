#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// A price plan; the price is shown as the backend writes it.
struct TariffPlan
{
    int id = 0;
    QString name;
    QString price;

    // The plans of a products reply, in reply order; incomplete plans are left out.
    static QList<TariffPlan> listFromReply(const QByteArray& body);
};

Q_DECLARE_METATYPE(TariffPlan)
