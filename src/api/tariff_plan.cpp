/*
 * Collects the plans of the data array in a reply named TariffPlan, keeping reply order.
 */
#include "tariff_plan.h"

#include "named_json.h"

#include <QVariantList>

QList<TariffPlan> TariffPlan::listFromReply(const QByteArray& body)
{
    const QVariantList items = namedJsonObject(body, QStringLiteral("TariffPlan")).value(QStringLiteral("data")).toList();
    QList<TariffPlan> plans;
    for (const QVariant& item : items) {
        const QVariantMap map = item.toMap();
        TariffPlan plan;
        plan.price = map.value(QStringLiteral("price")).toString();
        plan.name = map.value(QStringLiteral("name")).toString();
        plan.id = map.value(QStringLiteral("id")).toInt();
        // A missing or non-numeric id reads as 0, so such plans are dropped like those lacking a
        // name or a price.
        if (plan.id > 0 && !plan.name.isEmpty() && !plan.price.isEmpty())
            plans.append(plan);
    }
    return plans;
}
