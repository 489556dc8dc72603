#pragma once

#include <QByteArray>
#include <QString>

// Files that hold secrets, such as a tunnel's private key.
namespace PrivateFile {

// Creates the file with read and write for its owner only, before a byte is written, so there is
// no moment when others may open it. An existing file or link at the path is not reused: false.
bool write(const QString& path, const QByteArray& content);
// Makes the folder if needed and leaves it to its owner alone (read, write, enter).
bool ensureFolder(const QString& path);

} // namespace PrivateFile
