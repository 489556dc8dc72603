#pragma once

#include <QString>
#include <QStringList>

// Appends "<name> <arguments>" to the file named by VELMORA_WINSTANDIN_LOG, when set, so
// tests can see which commands ran. Arguments that are empty or hold blanks are quoted.
void logInvocation(const QString& name, const QStringList& arguments);
