// The windowed client: one instance per user session, the installation checked, the style chosen
// on the command line, then the application object and the event loop.
#include "app/application.h"
#include "app/installation.h"
#include "app/scale_choice.h"
#include "app/single_instance.h"
#include "base/env.h"
#include "base/logger.h"
#include "diagnostics/sys_info.h"
#include "platform/display_metrics.h"
#include "platform/parent_console.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

// The options of the program, the same whether it answers --help or starts.
struct Options
{
    QCommandLineOption classic{{QStringLiteral("c"), QStringLiteral("classic")}, QCoreApplication::translate("main", "Classic view.")};
    QCommandLineOption setup{{QStringLiteral("s"), QStringLiteral("setup")}, QCoreApplication::translate("main", "Initial setup.")};

    // Adds --classic only when both styles exist and --setup only when the modern one does, so
    // --help lists just the options that apply.
    explicit Options(QCommandLineParser& parser)
    {
        parser.setApplicationDescription(QString());
        parser.addHelpOption();
        parser.addVersionOption();
        if (bothStyles())
            parser.addOption(classic);
        if (Environment::modernStyleAvailable())
            parser.addOption(setup);
    }
    static bool bothStyles() { return Environment::classicStyleAvailable() && Environment::modernStyleAvailable(); }
};

// --help and --version are answered on standard output before anything else: no display, no
// second instance, no installation check and no tray are needed for them. Exit code, or -1 to start.
int answerInformationOptions(int argc, char** argv)
{
    // Runs before any application object exists, so the raw arguments are read by hand; all but
    // the program name are searched for the six help and version forms.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!arguments.mid(1).contains(QStringLiteral("-h")) && !arguments.mid(1).contains(QStringLiteral("--help"))
        && !arguments.mid(1).contains(QStringLiteral("-?")) && !arguments.mid(1).contains(QStringLiteral("--help-all"))
        && !arguments.mid(1).contains(QStringLiteral("-v")) && !arguments.mid(1).contains(QStringLiteral("--version")))
        return -1;
    // A console-only core application is enough to build the help text.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(Environment::displayName());
    QCoreApplication::setApplicationVersion(SysInfo().appVersion());
    QCommandLineParser parser;
    const Options options(parser);
    // An unknown option beside --help is still answered with the help.
    parser.parse(core.arguments());
    ParentConsole::attach();
    Q_UNUSED(options)
    const bool help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    // Help wins when both help and version are asked for.
    if (parser.isSet(QStringLiteral("version")) && !help)
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(QCoreApplication::applicationVersion()));
    else
        std::printf("%s", qPrintable(parser.helpText()));
    // Flushed before returning, so the text is out before main ends.
    std::fflush(stdout);
    return 0;
}

// process answers an unknown option by printing an error and exiting.
void parseCommandLine(const QApplication& app)
{
    QCommandLineParser parser;
    const Options options(parser);
    parser.process(app);
    // Without both styles the flag is not registered, and the view is classic exactly when no
    // modern style exists.
    Environment::setClassicView(Options::bothStyles() ? parser.isSet(options.classic) : !Environment::modernStyleAvailable());
    Environment::setSetupMode(Environment::modernStyleAvailable() && parser.isSet(options.setup));
}

// Returns -1 so main can pass it on as the exit code.
int showCriticalError()
{
    QMessageBox box(QMessageBox::Critical, Environment::displayName(),
                    QCoreApplication::translate("main", "Critical error, exiting (Click 'Show logs' for details)."));
    box.setObjectName(QStringLiteral("CriticalErrorBox"));
    box.addButton(QCoreApplication::translate("main", "Close"), QMessageBox::AcceptRole);
    QPushButton* showLogs = box.addButton(QCoreApplication::translate("main", "Show logs"), QMessageBox::ActionRole);
    // The log folder opens and the box closes, whichever button was used.
    QObject::connect(showLogs, &QPushButton::clicked, Logger::instance(), &Logger::openLogFolder);
    box.exec();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const int answered = answerInformationOptions(argc, argv);
    if (answered >= 0)
        return answered;
    // These attributes and the environment below must be in place before the QApplication is
    // built, which reads them.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Outside Windows no GUI application exists yet, so the measured display is an invalid record
    // at this point.
    ScaleChoice::applyToEnvironment(Platform::measureDisplay(), Application::referenceWindowHeight());
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    QApplication app(argc, argv);
    SingleInstance instance(Environment::displayName());
    // A later start hands an empty message to the running instance, waiting up to 5000 ms, and
    // exits with 0.
    if (!instance.isPrimary()) {
        instance.sendMessage(QString(), 5000);
        return 0;
    }

    Installation installation;
    // A broken installation ends start-up with exit code 1 before any names or options are set.
    if (!installation.isValid()) {
        QMessageBox::critical(nullptr, Environment::displayName(), installation.errorString(), QMessageBox::Ok);
        return 1;
    }
    // The program keeps running with no window open.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setApplicationName(Environment::displayName());
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("VPN"));
    QCoreApplication::setApplicationVersion(SysInfo().appVersion());
    // After the names are set; process may end the program on a bad option.
    parseCommandLine(app);

    Application application(app);
    if (!application.init())
        return showCriticalError();
    // Queued, so the error box opens from the event loop after the signalling code returns, and
    // the loop then ends with -1.
    QObject::connect(&application, &Application::startFailed, &application, [] { QCoreApplication::exit(showCriticalError()); }, Qt::QueuedConnection);
    // Messages from later starts go to the application.
    QObject::connect(&instance, &SingleInstance::messageReceived, &application, &Application::onMessageReceived);
    return QApplication::exec();
}
