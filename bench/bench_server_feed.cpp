// Parsing a feed of 10,000 and of 100,000 servers in 60 countries against a bare scan of the same
// document that only counts the server elements, in interleaved rounds of one process.
#include "bench_rounds.h"

#include "api/server_feed.h"
#include "generated_feed.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

const int rounds = 7;

// Counts every start element named server at any depth, reading nothing else, as the least work a
// parse of the same text must do.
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
    // Times a single call in milliseconds with nanosecond resolution.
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
            // Scan and parse alternate within each round so both meet the same machine state; only
            // the last round's counts are kept for the printout.
            scan.append(milliseconds([&] { scanned = countServerTags(text); }));
            parse.append(milliseconds([&] { parsed = parseServers(text).count(); }));
        }
        std::printf("feed: %d servers, 60 countries, %lld KiB\nbaseline (scan, count server tags): median %.1f ms (%d found)\n"
                    "parseServers: median %.1f ms (%d servers)\n",
                    serverCount, qint64(text.size() * 2 / 1024), Bench::median(scan), scanned, Bench::median(parse), parsed);
        Bench::printRatio(QStringLiteral("server_feed_%1").arg(serverCount), parse, scan);
        // Exits 1 unless parseServers returned exactly serverCount servers for both sizes.
        complete = complete && parsed == serverCount;
    }
    return complete ? 0 : 1;
}
