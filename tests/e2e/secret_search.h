#pragma once

#include "diagnostics/log_list_model.h"

#include <QByteArrayList>
#include <QStringList>

// Looks for secrets wherever a record of the client could carry them: the log view's rows from
// the moment it is made, every command line of the machine, the client's and the programs' log
// files, the service's journal and the archive a problem report sends.
class SecretSearch
{
public:
    // The test user's password and basic credentials and the backend's tokens, and the extra ones.
    explicit SecretSearch(const QByteArrayList& extra = {});

    int secretCount() const { return secrets.size(); }
    // The log view's rows so far.
    QStringList rows() const;
    // Every place holding a secret now, as "<place>: <name>"; the command lines of programs whose
    // name holds `program` are counted into *programs.
    QStringList commandLines(const QByteArray& program, int* programs) const;
    // Every record holding a secret; a record kind with nothing in it to search is named too,
    // since a search of nothing proves nothing.
    QStringList records() const;

private:
    bool leaks(const QByteArray& text) const;

    QByteArrayList secrets;
    LogListModel view;
};
