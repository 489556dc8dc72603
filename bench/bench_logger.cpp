// Lines per second of the logger against writing the same formatted lines straight to a file,
// in interleaved rounds of one process.
#include "bench_rounds.h"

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

const int lineCount = 40000;
const int rounds = 5;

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

// The lines go through the message handler of the logger that main() set up.
double loggerLinesPerSecond()
{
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
    LogTarget target = LogTarget::client();
    target.baseFolder = [&dir] { return dir.path(); };
    Logger logger(target);
    if (!logger.initialize())
        return 1;
    QVector<double> baseline;
    QVector<double> measured;
    for (int i = 0; i < rounds; ++i) {
        baseline.append(baselineLinesPerSecond(dir.filePath(QStringLiteral("baseline.log"))));
        measured.append(loggerLinesPerSecond());
    }
    std::printf("lines: %d per round, %d rounds\nbaseline (QFile + QTextStream): median %.0f lines/s\nLogger: median %.0f lines/s\n", lineCount,
                rounds, Bench::median(baseline), Bench::median(measured));
    Bench::printRatio(QStringLiteral("logger"), measured, baseline);
    return 0;
}
