/*
 * Gathers the secrets a test must never find in a record, then searches live command lines and
 * every kind of log record for them. The constructor fills the list and connects the logger to a
 * private log view, so the view holds only lines logged after construction. leaks is the single
 * substring test that commandLines and records share.
 */
#include "secret_search.h"

#include "base/application_paths.h"
#include "base/deployment.h"
#include "base/logger.h"
#include "diagnostics/log_collector.h"
#include "test_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

SecretSearch::SecretSearch(const QByteArrayList& extra)
{
    const QString user = qEnvironmentVariable("VELMORA_TESTBED_USER");
    const QString password = qEnvironmentVariable("VELMORA_TESTBED_PASSWORD");
    // With no password, neither the password nor its base64 "user:password" form is added.
    if (!password.isEmpty())
        secrets << password.toUtf8() << (user + QLatin1Char(':') + password).toUtf8().toBase64();
    for (const QString& token : {Deployment::mainApiToken(), Deployment::whiteLabelToken()}) {
        // Empty tokens are skipped because an empty needle is contained in every text and would
        // report a leak everywhere.
        if (!token.isEmpty())
            secrets.append(token.toUtf8());
    }
    // Empty extra secrets are skipped for the same reason.
    for (const QByteArray& secret : extra) {
        if (!secret.isEmpty())
            secrets.append(secret);
    }
    QObject::connect(Logger::instance(), &Logger::logMessageAdded, &view, &LogListModel::appendLine);
}

QStringList SecretSearch::rows() const
{
    QStringList all;
    for (int row = 0; row < view.rowCount(); ++row)
        all.append(view.get(row));
    return all;
}

bool SecretSearch::leaks(const QByteArray& text) const
{
    for (const QByteArray& secret : secrets) {
        if (text.contains(secret))
            return true;
    }
    return false;
}

QStringList SecretSearch::commandLines(const QByteArray& program, int* programs) const
{
    // The count is reset here, so callers need not zero it first.
    QStringList found;
    *programs = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // Entries that are not processes, or processes gone since listing, have no readable
        // cmdline and are skipped.
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = cmdline.readAll();
        *programs += text.contains(program) ? 1 : 0;
        if (leaks(text))
            found.append(QStringLiteral("command line: %1").arg(pid));
    }
    return found;
}

QStringList SecretSearch::records() const
{
    QStringList found;
    if (view.rowCount() == 0)
        found.append(QStringLiteral("log view: no rows"));
    for (int row = 0; row < view.rowCount(); ++row) {
        if (leaks(view.get(row).toUtf8()))
            found.append(QStringLiteral("log view: ") + view.get(row).left(200));
    }

    // The client's, the tunnel programs' and the service programs' logs, and what else lies there.
    int files = 0;
    for (const QString& folder : {Logger::instance()->logFolderPath(), ApplicationPaths::dataPath()}) {
        QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            // Every file is counted so that an empty search is reported below instead of passing.
            ++files;
            if (leaks(fileContents(path)))
                found.append(QStringLiteral("file: ") + path);
        }
    }
    if (files == 0)
        found.append(QStringLiteral("files: none"));

    const QByteArray journal = fileContents(qEnvironmentVariable("VELMORA_SERVICE_JOURNAL"));
    if (journal.isEmpty())
        found.append(QStringLiteral("service journal: empty"));
    if (leaks(journal))
        found.append(QStringLiteral("service journal"));

    LogCollector collector;
    // The archive is built from the log folder alone, and its entries are searched by name and
    // contents.
    const QMap<QString, QByteArray> archived = zipContents(collector.createArchive({Logger::instance()->logFolderPath()}, {}));
    if (archived.isEmpty())
        found.append(QStringLiteral("problem report archive: empty"));
    for (auto entry = archived.cbegin(); entry != archived.cend(); ++entry) {
        if (leaks(entry.value()))
            found.append(QStringLiteral("problem report archive: ") + entry.key());
    }
    return found;
}
