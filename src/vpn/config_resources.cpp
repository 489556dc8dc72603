/*
 * Registers the compiled-in "config" resource once per process, however many clients call it.
 */
#include "config_resources.h"

#include <QtGlobal>

void initConfigResources()
{
    // The local static lambda runs only on the first call; C++ makes that initialisation
    // thread-safe.
    static const bool done = [] {
        Q_INIT_RESOURCE(config);
        return true;
    }();
    Q_UNUSED(done)
}
