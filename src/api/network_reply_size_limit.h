#pragma once

#include <QObject>

class QNetworkReply;

// Aborts a reply whose body grows past the limit, before it is all held in memory; dies with the
// reply. The aborted reply finishes as a failed request.
class NetworkReplySizeLimit : public QObject
{
    Q_OBJECT

public:
    NetworkReplySizeLimit(QNetworkReply* reply, qint64 maxBytes);

private:
    void onDownloadProgress(qint64 received, qint64 total);

    const qint64 maxBytes;
};
