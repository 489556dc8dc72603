/*
 * Sends a bug report as a multipart form to the feedback URL. Text fields come first, then
 * optionally a log archive that a LogCollector builds from the log folder and an exported settings
 * file. The multipart is parented to the reply, and the archive file and collector to the
 * multipart, so they live until the reply is deleted. Upload progress is forwarded, and the reply
 * is watched like every other request, so onFinished() turns it into requestFeedbackFinished.
 */
#include "network_api.h"

#include "base/application_paths.h"

#include "base/env.h"
#include "base/logger.h"
#include "diagnostics/log_collector.h"
#include "diagnostics/sys_info.h"
#include "settings/general_settings.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// The largest archive accepted, one byte under 10 MiB (10 × 1048576 = 10485760).
const qint64 maxAttachmentSize = 10485759;
// Only the first 50 characters of the title go into the log line.
const int loggedTitleLength = 50;

QHttpPart formField(const QString& name, const QString& value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value.toUtf8());
    return part;
}

QString timeStamp()
{
    // Local time without colons or spaces, so it can be part of a file name.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

} // namespace

bool NetworkApi::attachmentFits(qint64 size)
{
    return size <= maxAttachmentSize;
}

void NetworkApi::api2RequestFeedback(int feedbackType, const QString& title, const QString& message, const QString& replyTo, bool attachLogs)
{
    // The message is cut to the environment's maximum before it is logged or sent.
    const QString text = message.left(Environment::maxFeedbackMessageLength);
    qInfo().noquote() << objectName()
            + QStringLiteral(": Send feedback type: %1, title: '%2', replyTo: '%3', message: '%4', attach logs: '%5'")
                  .arg(feedbackType)
                  .arg(title.left(loggedTitleLength), replyTo.simplified(), text, attachLogs ? QStringLiteral("true") : QStringLiteral("false"));

    const SysInfo sysInfo;
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multiPart->append(formField(QStringLiteral("type"), QString::number(feedbackType)));
    // Title, description and reply address are sent with whitespace runs collapsed, so a
    // multi-line message arrives as one line.
    multiPart->append(formField(QStringLiteral("title"), title.simplified()));
    multiPart->append(formField(QStringLiteral("description"), text.simplified()));
    multiPart->append(formField(QStringLiteral("replyTo"), replyTo.simplified()));
    multiPart->append(formField(QStringLiteral("appVersion"), sysInfo.appVersion()));
    multiPart->append(formField(QStringLiteral("osName"), detailedOsName()));
    multiPart->append(formField(QStringLiteral("rebrandBaseName"), Environment::brandIdentifier()));
    // Sent as UTC in ISO form, unlike the local time stamp used in file names.
    multiPart->append(formField(QStringLiteral("timestamp"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)));
    if (attachLogs)
        addLogsPart(multiPart);

    // QHttpMultiPart sets the multipart Content-Type with its boundary itself.
    QNetworkRequest feedback = request(apiUrl(QStringLiteral("feedback")));
    // Feedback uses the white-label token, not the main API token that an empty value would
    // select.
    setAuthorization(feedback, QStringLiteral("Bearer %1").arg(Deployment::whiteLabelToken()));
    QNetworkReply* reply = newManager()->post(feedback, multiPart);
    // The multipart must outlive the post, and parenting it to the reply deletes it together with
    // the reply.
    multiPart->setParent(reply);
    connect(reply, &QNetworkReply::uploadProgress, this, &NetworkApi::feedbackUploadProgress);
    watch(reply);
}

// The settings as key=value lines, credentials left out; empty when they could not be saved.
QString NetworkApi::exportSettingsForFeedback() const
{
    // The file is created empty first to find out whether the folder is writable. The settings
    // export then writes into it.
    const QString path = ApplicationPaths::runFilesPath() + QStringLiteral("/%1_config_%2.ini").arg(Environment::brandIdentifier(), timeStamp());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Can't save settings to file!");
        return QString();
    }
    file.close();
    if (GeneralSettings::instance()->exportSettings(path))
        return path;
    // A failed export leaves no empty file behind.
    QFile::remove(path);
    return QString();
}

void NetworkApi::addLogsPart(QHttpMultiPart* multiPart) const
{
    // The collector deletes the archive and the settings file when it goes.
    auto* collector = new LogCollector;
    // The archive gathers the log folder together with the exported settings file.
    const QString archivePath = collector->createArchive({Logger::instance()->logFolderPath()}, {exportSettingsForFeedback()});

    // Parented before the collector, so that it is closed before the collector deletes the archive.
    auto* archive = new QFile(archivePath, multiPart);
    // On failure no part is added, and the collector is deleted along with the archive file. The
    // report then goes out without logs.
    if (archivePath.isEmpty() || !archive->open(QIODevice::ReadOnly)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Can't open attachment!");
        delete archive;
        delete collector;
        return;
    }
    // Sizes up to 10485759 bytes pass. A 10 MiB archive is left out, and the report is sent
    // without it.
    if (!attachmentFits(archive->size())) {
        qWarning().noquote() << objectName() + QStringLiteral(": Attachment size exceed max limit!");
        delete archive;
        delete collector;
        return;
    }

    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"logs\"; filename=\"%1\"").arg(QFileInfo(archivePath).fileName()));
    // The length is given explicitly, from the file size checked above.
    part.setHeader(QNetworkRequest::ContentLengthHeader, archive->size());
    part.setBodyDevice(archive);
    multiPart->append(part);
    // Only now does the multipart own the collector, so the archive stays on disk until the reply
    // and its multipart are deleted.
    collector->setParent(multiPart);
}
