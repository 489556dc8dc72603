/*
 * Maps ConnectionState ids to log names and translatable texts through one table indexed by the
 * enum value, with a separate entry for anything outside it.
 */
#include "connection_state.h"

#include <QCoreApplication>

#include <iterator>

namespace {

struct StateTexts
{
    const char* name;
    const char* text;
};

// Rows must stay in the enum's order, since an id's value is its index here.
const StateTexts knownStates[] = {
    {"Disconnected", QT_TRANSLATE_NOOP("ConnectionState", "Disconnected")},
    {"Preparing", QT_TRANSLATE_NOOP("ConnectionState", "Preparing")},
    {"Connecting", QT_TRANSLATE_NOOP("ConnectionState", "Connecting...")},
    {"Connected", QT_TRANSLATE_NOOP("ConnectionState", "Connected")},
    {"Disconnecting", QT_TRANSLATE_NOOP("ConnectionState", "Disconnecting...")},
    {"Reconnecting", QT_TRANSLATE_NOOP("ConnectionState", "Reconnecting...")},
    {"Error", QT_TRANSLATE_NOOP("ConnectionState", "Error!")},
};
const StateTexts unknownState = {"Unknown", QT_TRANSLATE_NOOP("ConnectionState", "Unknown")};

const StateTexts& textsOf(ConnectionState::Id id)
{
    const int value = int(id);
    // Unknown (7) and any other out-of-range value fall outside the table; for example 3 picks
    // "Connected", 7 the unknown entry.
    if (value < 0 || value >= int(std::size(knownStates)))
        return unknownState;
    return knownStates[value];
}

} // namespace

QString connectionStateText(ConnectionState::Id id)
{
    // Translated at each call, so a language loaded later applies.
    return QCoreApplication::translate("ConnectionState", textsOf(id).text);
}

QString connectionStateName(ConnectionState::Id id, bool quoted)
{
    const QString name = QString::fromLatin1(textsOf(id).name);
    return quoted ? QStringLiteral("'%1'").arg(name) : name;
}
