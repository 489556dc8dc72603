// Parsing a feed of 10,000 and of 100,000 servers in 60 countries against a bare scan of the same
// document that only counts the server elements, in interleaved rounds of one process.
#include "bench_rounds.h"

#include "api/server_feed.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

const int rounds = 7;

QString generatedFeed(int serverCount)
{
    const QStringList codes = QStringLiteral("at au be bg br ca ch cl cz de dk ee es fi fr gb gr hk hr hu ie il in is it jp kr "
                                             "lt lu lv md mx my nl no nz pl pt ro rs se sg si sk th tr tw ua us vn za ar co eg ge "
                                             "id ke ng pe ph").split(QLatin1Char(' '));
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<serverList>\n");
    for (int i = 0; i < serverCount; ++i) {
        const QString code = codes.at(i % codes.size()).toUpper();
        text += QStringLiteral("  <server visible=\"1\" status=\"1\" cpu=\"%1\" capacity=\"1000\" ip=\"10.%2.%3.%4\" "
                               "name=\"%5-%6.vpn.example\" city=\"%7 City %8\" country=\"%7\"/>\n")
                    .arg(QString::number(1 + (i * 37) % 9800 / 100.0, 'f', 2))
                    .arg(i / 65536)
                    .arg((i / 256) % 256)
                    .arg(i % 256)
                    .arg(code.toLower())
                    .arg(i)
                    .arg(code)
                    .arg(i % 23);
    }
    return text + QStringLiteral("</serverList>\n");
}

int countServerTags(const QString& text)
{
    int count = 0;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("server"))
            ++count;
    }
    return count;
}

template<typename Work>
double milliseconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool complete = true;
    for (const int serverCount : {10000, 100000}) {
        const QString text = generatedFeed(serverCount);
        int scanned = 0;
        int parsed = 0;
        QVector<double> scan;
        QVector<double> parse;
        for (int i = 0; i < rounds; ++i) {
            scan.append(milliseconds([&] { scanned = countServerTags(text); }));
            parse.append(milliseconds([&] { parsed = parseServers(text).count(); }));
        }
        std::printf("feed: %d servers, 60 countries, %lld KiB\nbaseline (scan, count server tags): median %.1f ms (%d found)\n"
                    "parseServers: median %.1f ms (%d servers)\n",
                    serverCount, qint64(text.size() * 2 / 1024), Bench::median(scan), scanned, Bench::median(parse), parsed);
        Bench::printRatio(QStringLiteral("server_feed_%1").arg(serverCount), parse, scan);
        complete = complete && parsed == serverCount;
    }
    return complete ? 0 : 1;
}
