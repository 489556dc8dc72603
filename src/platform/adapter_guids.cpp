#include "adapter_guids.h"

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <iphlpapi.h>

#include <QByteArray>
#endif

namespace AdapterGuids {

#ifdef Q_OS_WIN

bool read(QSet<QString>* guids)
{
    // Every adapter, connected or not, as wmic's "nic" class lists them; addresses are not needed.
    const ULONG flags = GAA_FLAG_INCLUDE_ALL_INTERFACES | GAA_FLAG_SKIP_UNICAST | GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST
        | GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_SKIP_FRIENDLY_NAME;
    ULONG size = 16 * 1024;
    QByteArray buffer;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    // The list may grow between the size query and the call: a few tries.
    for (int attempt = 0; attempt < 3 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.resize(int(size));
        result = GetAdaptersAddresses(AF_UNSPEC, flags, nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    if (result != NO_ERROR)
        return false;
    guids->clear();
    for (auto* adapter = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.constData()); adapter; adapter = adapter->Next) {
        const QString name = QString::fromLatin1(adapter->AdapterName);
        if (name.startsWith(QLatin1Char('{')))
            guids->insert(name.toUpper());
    }
    return true;
}

#else

bool read(QSet<QString>* guids)
{
    Q_UNUSED(guids)
    return false;
}

#endif

} // namespace AdapterGuids
