/*
 * On Windows, joins the parent process's console and reopens standard output on it unless a
 * console already exists; elsewhere it does nothing.
 */
#include "parent_console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <cstdio>

namespace ParentConsole {

bool attach()
{
#ifdef Q_OS_WIN
    if (GetConsoleWindow())
        return true;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    return std::freopen("CONOUT$", "w", stdout) != nullptr;
#else
    return true;
#endif
}

} // namespace ParentConsole
