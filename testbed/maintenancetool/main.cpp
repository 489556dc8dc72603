// Answers "--checkupdates" as VELMORA_MAINTENANCE_ANSWER says: "none" (default), "version:<v>",
// "garbage", "hang" or "crash". "--updater" appends "updater started" to VELMORA_MAINTENANCE_LOG.

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QThread>

#include <cstdlib>
#include <sys/resource.h>

namespace {

int checkUpdates()
{
    const QString answer = qEnvironmentVariable("VELMORA_MAINTENANCE_ANSWER", QStringLiteral("none"));
    QTextStream out(stdout);
    if (answer == QLatin1String("hang")) {
        QThread::sleep(600);
        return 0;
    }
    if (answer == QLatin1String("crash")) {
        // A crash on purpose leaves no core file in the build folder.
        const rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::abort();
    }
    if (answer.startsWith(QLatin1String("version:"))) {
        // No XML declaration: its version="1.0" would be taken for the offered one.
        out << "<updates>\n"
            << "    <update name=\"Velmora\" version=\"" << answer.mid(8) << "\" size=\"123\"/>\n"
            << "</updates>\n";
        return 0;
    }
    if (answer == QLatin1String("garbage")) {
        out << "q8#Zk 0x7f3a !! lorem ~~ version=\"beta\" 4411 ::: ]]\n"
            << "fetch meta-information ... ^^ 2.x\n";
        return 0;
    }
    out << "[0] Fetching meta-information from the repositories\n"
        << "[1] Warning: There are currently no updates available.\n";
    return 0;
}

int startUpdater()
{
    const QString logPath = qEnvironmentVariable("VELMORA_MAINTENANCE_LOG");
    if (logPath.isEmpty())
        return 0;
    QFile log(logPath);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return 1;
    log.write("updater started\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--checkupdates")))
        return checkUpdates();
    if (arguments.contains(QStringLiteral("--updater")))
        return startUpdater();
    QTextStream(stderr) << "usage: maintenancetool --checkupdates | --updater\n";
    return 2;
}
