#pragma once

#include <QSet>
#include <QString>

// The GUIDs ("{…}", upper case) of the machine's network adapters, asked of the system directly.
namespace AdapterGuids {

// False where the system offers no such list (the caller then asks wmic) or the call failed.
bool read(QSet<QString>* guids);

} // namespace AdapterGuids
