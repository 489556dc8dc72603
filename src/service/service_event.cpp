/*
 * Splits a service report of the form "started:" or "finished:" followed by comma-separated fields
 * into a kind, pid, code and program name. Any other text gives kind None.
 */
#include "service_event.h"

#include <QStringList>

ServiceEvent ServiceEvent::parse(const QString& message)
{
    ServiceEvent event;
    QString prefix;
    if (message.startsWith(QLatin1String("started:"))) {
        event.kind = Started;
        prefix = QStringLiteral("started:");
    } else if (message.startsWith(QLatin1String("finished:"))) {
        event.kind = Finished;
        prefix = QStringLiteral("finished:");
    } else {
        return event;
    }
    QString fields = message;
    // remove() strips every occurrence of the prefix, not just the leading one.
    fields.remove(prefix);
    // Example: "finished:123,0,dns" gives pid 123, code 0 and name "dns"; "started:2,dns" gives
    // code 2, name "dns" and pid 0.
    const QStringList parts = fields.split(QLatin1Char(','));
    if (parts.size() >= 3)
        event.pid = parts.at(0).toLongLong();
    if (parts.size() >= 2)
        event.code = parts.at(1).toUInt();
    event.name = parts.isEmpty() ? QString() : parts.last();
    return event;
}
