/*
 * Runs "route print" and keeps the interfaces its interface list names. update() clears the list,
 * remembers the filter and passes every output line to parseLine(). parseLine() rejects the
 * loopback line, rejects lines without "TAP-Windows Adapter" when filtering, and rejects lines
 * that lack a positive index and a name. report() then logs the kept entries, logs an error when
 * none were found, and logs the supported base protocols.
 */
#include "vpn_interface_info.h"

#include "protocol_support.h"
#include "base/child_process.h"

#include <QDebug>
#include <QStringList>

VpnInterfaceInfo::VpnInterfaceInfo(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("VpnInterfaceInfo"));
}

bool VpnInterfaceInfo::parseLine(const QString& line, bool openVpnOnly, VpnInterface* out)
{
    if (line.contains(QLatin1String("Software Loopback Interface")))
        return false;
    if (openVpnOnly && !line.contains(QLatin1String("TAP-Windows Adapter")))
        return false;

    // The index is right-justified (" 12"); trimmed rather than relying on toInt skipping blanks.
    const int index = line.split(QStringLiteral("...")).first().trimmed().toInt();
    // The name is the text after the first run of six dots. For example, " 12...00 ff
    // ......TAP-Windows Adapter V9" gives index 12 and name "TAP-Windows Adapter V9".
    const QStringList parts = line.split(QStringLiteral("......"));
    const QString name = parts.size() >= 2 ? parts.at(1).simplified() : QString();
    // A line whose leading text is no number gets index 0 because toInt fails, and is dropped
    // here. So is a line without the six-dot separator.
    if (index <= 0 || name.isEmpty())
        return false;
    out->name = name;
    out->index = index;
    return true;
}

void VpnInterfaceInfo::update(bool openVpnOnly)
{
    // Cleared first, so that output with no usable line leaves an empty list rather than the
    // previous one.
    interfaceList.clear();
    // Kept for report(), which names the kind of interface by it.
    this->openVpnOnly = openVpnOnly;
    const QStringList lines = ChildProcess::execute(QStringLiteral("route"), {QStringLiteral("print")}, true);
    for (const QString& line : lines) {
        VpnInterface entry;
        if (parseLine(line, openVpnOnly, &entry))
            interfaceList.append(entry);
    }
}

void VpnInterfaceInfo::report() const
{
    const QString kind = openVpnOnly ? QStringLiteral("OpenVPN") : QStringLiteral("Network");
    for (const VpnInterface& entry : interfaceList)
        qInfo().noquote() << objectName() + QStringLiteral(": %1 '%2' (%3)").arg(kind, entry.name).arg(entry.index);
    // Logged as critical after the loop, so an empty list still gets a line naming the kind that
    // was looked for.
    if (interfaceList.isEmpty())
        qCritical().noquote() << objectName() + QStringLiteral(": No %1 interfaces found").arg(kind);
    qInfo().noquote() << objectName()
            + QStringLiteral(": Supported base protocols: %1").arg(ProtocolSupportSet::instance().supportedAdapterNames().join(QStringLiteral(", ")));
}
