/*
 * Gives every fuzz target one quiet Qt application, a scratch folder and libFuzzer's two entry
 * points. LLVMFuzzerInitialize builds the application once, points every folder the code looks up
 * into the scratch folder, then runs the target's setUp. LLVMFuzzerTestOneInput hands each input
 * to the target's run and checks afterwards how long the longest log message was. The scratch
 * folder is made on first use and removed by an exit handler that needs no Qt.
 */
#include "fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Neither is ever deleted: at exit Qt's own globals may be gone before them. The folder is
// removed without Qt.
QTemporaryDir* folder = nullptr;
QCoreApplication* application = nullptr;
// A copy of the folder's path as a std::string, so the exit handler can remove the folder without
// calling into Qt.
std::string folderPath;
// Qt keeps references to argc and argv, so both live for the whole process.
int argumentCount = 1;
char programName[] = "fuzz";
char* arguments[] = {programName, nullptr};

// The longest message of the input being run.
int longestMessage = 0;
QString longestMessageText;

// Every message is dropped; only the length of the longest and its first 300 characters are kept
// for the report.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.size() > longestMessage) {
        longestMessage = message.size();
        longestMessageText = message.left(300);
    }
}

void initialize(Fuzz::App app)
{
    // A second call changes nothing.
    if (application)
        return;
    // Installed before the application exists, so its own startup messages are dropped too.
    qInstallMessageHandler(dropMessage);
    const QString root = Fuzz::scratchFolder();
    // Nothing of the machine is read or written: every place the code looks up is in the folder.
    const QStringList names{QStringLiteral("programdata"), QStringLiteral("registry"), QStringLiteral("home"),
                            QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("runtime")};
    for (const QString& name : names)
        QDir().mkpath(root + QLatin1Char('/') + name);
    // Set before the application is built, so it reads these values from the start.
    qputenv("VELMORA_PROGRAMDATA", (root + QStringLiteral("/programdata")).toLocal8Bit());
    qputenv("VELMORA_REGISTRY_ROOT", (root + QStringLiteral("/registry")).toLocal8Bit());
    qputenv("HOME", (root + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (app == Fuzz::App::Gui)
        application = new QGuiApplication(argumentCount, arguments);
    else
        application = new QCoreApplication(argumentCount, arguments);
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("VelmoraFuzz"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    initialize(Fuzz::target.app);
    if (Fuzz::target.setUp)
        Fuzz::target.setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // variant() reads the first byte, so an empty input would read past the end.
    if (Fuzz::target.hasVariants && size < 1)
        return 0;
    // Reset for each input, so the limit applies to this input's messages alone.
    longestMessage = 0;
    Fuzz::target.run(Fuzz::Input{QByteArray(reinterpret_cast<const char*>(data), int(size))});
    // With maxMessageChars 2048, a message of 3000 characters aborts the run and prints its first
    // 300 characters.
    if (Fuzz::target.maxMessageChars > 0 && longestMessage > Fuzz::target.maxMessageChars) {
        std::fprintf(stderr, "fuzz: a log message of %d characters (at most %d): %s...\n", longestMessage, Fuzz::target.maxMessageChars,
                     longestMessageText.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}

namespace Fuzz {

QString scratchFolder()
{
    if (!folder) {
        folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/velmora-fuzz-XXXXXX"));
        folderPath = folder->path().toStdString();
        // The handler captures nothing, and the error code keeps remove_all from throwing at exit.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folderPath, ignored);
        });
    }
    return folder->path();
}

QString freshFileName(const QString& suffix)
{
    // Counts up per process, giving names such as "1-dns.dat", then "2-dns.dat".
    static quint64 counter = 0;
    return scratchFolder() + QStringLiteral("/%1%2").arg(++counter).arg(suffix);
}

QString writeFreshFile(const QByteArray& bytes, const QString& suffix)
{
    const QString path = freshFileName(suffix);
    QFile file(path);
    // A short write counts as a failure, so the caller skips the input.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace Fuzz
