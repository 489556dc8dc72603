#pragma once

#include <QStringList>

// One function per Windows tool; each returns the process exit code.
int netshCommand(const QStringList& arguments);
int ipconfigCommand(const QStringList& arguments);
int wmicCommand(const QStringList& arguments);
int routeCommand(const QStringList& arguments);
int cmdCommand(const QStringList& arguments);
int driverqueryCommand(const QStringList& arguments);
