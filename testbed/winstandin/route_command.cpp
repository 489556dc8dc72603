// route print: the interface list of the registry stand-in's adapters and this machine's own.
#include "adapters.h"
#include "commands.h"
#include "console.h"

#include <QCryptographicHash>
#include <QNetworkInterface>

namespace {

const char separator[] = "===========================================================================\r\n";

// " 12...00 ff 5a 3b 1c 2d ......Description": the index, the MAC and the description.
QString interfaceLine(int index, const QByteArray& mac, const QString& description)
{
    QString bytes;
    for (const char byte : mac)
        bytes += QStringLiteral("%1 ").arg(uchar(byte), 2, 16, QLatin1Char('0'));
    return QString::number(index).rightJustified(3) + QStringLiteral("...") + bytes + QStringLiteral("......") + description + QStringLiteral("\r\n");
}

// Stable for a GUID, locally administered and unicast, as virtual adapters' addresses are.
QByteArray madeUpMac(const QString& guid)
{
    QByteArray mac = QCryptographicHash::hash(guid.toUtf8(), QCryptographicHash::Md5).left(6);
    mac[0] = char((uchar(mac.at(0)) & 0xfe) | 0x02);
    return mac;
}

QString interfaceList()
{
    QString text = QString::fromLatin1(separator) + QStringLiteral("Interface List\r\n");
    for (const Adapters::Installed& adapter : Adapters::installed()) {
        if (!adapter.guid.isEmpty())
            text += interfaceLine(adapter.interfaceIndex, madeUpMac(adapter.guid), adapter.description);
    }
    for (const QNetworkInterface& local : QNetworkInterface::allInterfaces()) {
        if (local.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        QByteArray mac = QByteArray::fromHex(local.hardwareAddress().toLatin1());
        // Zeros for a tunnel without one: with dots only, the description could not be told apart.
        if (mac.isEmpty())
            mac = QByteArray(6, '\0');
        text += interfaceLine(local.index(), mac, local.humanReadableName());
    }
    text += QStringLiteral("  1...........................Software Loopback Interface 1\r\n");
    return text + QString::fromLatin1(separator);
}

QString routeTable()
{
    return QStringLiteral("\r\nIPv4 Route Table\r\n") + QString::fromLatin1(separator)
        + QStringLiteral("Active Routes:\r\n"
                         "Network Destination        Netmask          Gateway       Interface  Metric\r\n"
                         "        127.0.0.0        255.0.0.0         On-link         127.0.0.1    331\r\n"
                         "        127.0.0.1  255.255.255.255         On-link         127.0.0.1    331\r\n")
        + QString::fromLatin1(separator) + QStringLiteral("Persistent Routes:\r\n  None\r\n");
}

} // namespace

int routeCommand(const QStringList& arguments)
{
    if (arguments.size() == 1 && arguments.first().compare(QLatin1String("print"), Qt::CaseInsensitive) == 0) {
        writeOut(interfaceList() + routeTable());
        return 0;
    }
    writeOut(QStringLiteral("\r\nManipulates network routing tables.\r\n\r\nROUTE [-f] [-p] [-4|-6] command [destination]\r\n"));
    return 1;
}
