// Lines per second of the logger against writing the same formatted lines straight to a file.
// Both run in the same process, one after the other, so the ratio is what to look at.
#include "base/logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

const int lineCount = 200000;

QString messageFor(int i)
{
    return QStringLiteral("VpnCore: Connection state changed to 'Connected', attempt %1").arg(i);
}

// The same work minus the message handler: format each line and write it, flushing per line.
double baselineLinesPerSecond(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return 0;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < lineCount; ++i) {
        const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
            + QStringLiteral("\tinfo\t") + messageFor(i).simplified();
        stream << line << '\n';
        stream.flush();
    }
    return lineCount * 1000.0 / qMax<qint64>(1, timer.elapsed());
}

double loggerLinesPerSecond(const QString& base)
{
    LogTarget target = LogTarget::client();
    target.baseFolder = [base] { return base; };
    Logger logger(target);
    if (!logger.initialize())
        return 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < lineCount; ++i)
        qInfo().noquote() << messageFor(i);
    return lineCount * 1000.0 / qMax<qint64>(1, timer.elapsed());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const double baseline = baselineLinesPerSecond(dir.filePath(QStringLiteral("baseline.log")));
    const double logger = loggerLinesPerSecond(dir.path());
    std::printf("lines: %d\nbaseline (QFile + QTextStream): %.0f lines/s\nLogger: %.0f lines/s\nratio Logger/baseline: %.2f\n",
                lineCount, baseline, logger, baseline > 0 ? logger / baseline : 0.0);
    return 0;
}
