// The reply time limit against a receiver on loopback that takes a large upload slowly: an upload
// that keeps moving goes on past the limit, one that stops is cancelled after the limit of silence.
#include "api/network_reply_timeout.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <limits>

namespace {

// An HTTP receiver that reads half a MiB of the request every 100 ms (about 5 MB/s), as a slow
// uplink would let it, and answers once it has the whole body; or stops reading after stopAfter
// bytes. The kernel's buffers are kept small, so the sender's progress follows the reading.
class SlowReceiver : public QObject
{
public:
    explicit SlowReceiver(qint64 stopAfter)
        : stopAfter(stopAfter)
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            peer = server.nextPendingConnection();
            // Qt's own buffer stays small, so the kernel's fill up and the sender has to wait.
            peer->setReadBufferSize(512 * 1024);
            peer->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 64 * 1024);
            pace.start(100);
        });
        connect(&pace, &QTimer::timeout, this, &SlowReceiver::readSome);
    }

    quint16 port() const { return server.serverPort(); }
    qint64 received = 0;

private:
    void readSome()
    {
        if (!peer || received >= stopAfter)
            return;
        const QByteArray chunk = peer->read(512 * 1024);
        received += chunk.size();
        if (request.size() < 4096)
            request += chunk.left(4096);
        const int end = request.indexOf("\r\n\r\n");
        const QRegularExpressionMatch length = QRegularExpression(QStringLiteral("Content-Length: (\\d+)"), QRegularExpression::CaseInsensitiveOption)
                                                   .match(QString::fromLatin1(request));
        if (end >= 0 && length.hasMatch() && received >= end + 4 + length.captured(1).toLongLong()) {
            pace.stop();
            peer->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        }
    }

    QTcpServer server;
    QTcpSocket* peer = nullptr;
    QTimer pace;
    QByteArray request;
    qint64 stopAfter;
};

} // namespace

class TestNetworkReplyTimeout : public QObject
{
    Q_OBJECT

private slots:
    void slowUploadGoesOnWhileItMoves_data()
    {
        QTest::addColumn<qint64>("stopAfter");
        QTest::addColumn<int>("expected");
        QTest::newRow("moving all the time") << std::numeric_limits<qint64>::max() << int(QNetworkReply::NoError);
        QTest::newRow("stops halfway") << qint64(8 * 1024 * 1024) << int(QNetworkReply::OperationCanceledError);
    }

    void slowUploadGoesOnWhileItMoves()
    {
        QFETCH(qint64, stopAfter);
        QFETCH(int, expected);
        const QByteArray body(16 * 1024 * 1024, 'x');
        SlowReceiver receiver(stopAfter);
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/feedback").arg(receiver.port())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        QElapsedTimer clock;
        clock.start();
        QNetworkReply* reply = manager.post(request, body);
        new NetworkReplyTimeout(reply, 2000);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(30000));
        QCOMPARE(int(reply->error()), expected);
        if (expected == QNetworkReply::NoError) {
            // Longer than the limit: only the silence counted.
            QVERIFY2(clock.elapsed() > 2000, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(reply->readAll(), QByteArray("ok"));
        }
        delete reply;
    }
};

QTEST_GUILESS_MAIN(TestNetworkReplyTimeout)
#include "tst_network_reply_timeout.moc"
