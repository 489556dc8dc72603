/*
 * Keeps two protection flags in memory and mirrors them into a per-user native settings store
 * under the "Protection" group. The constructor reads both keys, taking false for a missing one.
 * Each setter returns early on an unchanged value; otherwise it rewrites both keys and syncs at
 * once, so the store follows every change without a separate save call.
 */
#include "status_settings.h"

namespace {
const char group[] = "Protection";
const char killswitchKey[] = "killswitchActivated";
const char dnsKey[] = "dnsActivated";
} // namespace

StatusSettings::StatusSettings(QObject* parent)
    : QObject(parent)
    , store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Status"))
{
    setObjectName(QStringLiteral("StatusSettings"));
    store.beginGroup(QLatin1String(group));
    killswitch = store.value(QLatin1String(killswitchKey), false).toBool();
    dns = store.value(QLatin1String(dnsKey), false).toBool();
    store.endGroup();
}

void StatusSettings::setDnsActivated(bool value)
{
    if (dns == value)
        return;
    dns = value;
    write();
}

void StatusSettings::setKillswitchActivated(bool value)
{
    if (killswitch == value)
        return;
    killswitch = value;
    write();
}

void StatusSettings::clear()
{
    store.clear();
    store.sync();
}

void StatusSettings::write()
{
    store.beginGroup(QLatin1String(group));
    store.setValue(QLatin1String(killswitchKey), killswitch);
    store.setValue(QLatin1String(dnsKey), dns);
    store.endGroup();
    store.sync();
}
