// Signs in to the testbed's provider through the pages and saves pictures of the main pages, for
// the documentation. Runs inside testbed/net/testbed-run (root), offscreen.
// Usage: screenshot-tour [--classic] <folder>
#include "dns_fixture.h"
#include "test_environment.h"
#include "tour.h"

#include "app/application.h"
#include "base/env.h"
#include "base/logger.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include <memory>

int main(int argc, char** argv)
{
    // Before the application object: the platform plugin and the scene graph backend are chosen then.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication qtApp(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption classicOption(QStringLiteral("classic"), QStringLiteral("The classic style (a build with VELMORA_CLASSIC_STYLE=ON)."));
    parser.addOption(classicOption);
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the PNG files go."));
    parser.process(qtApp);
    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const bool classic = parser.isSet(classicOption);
    if (classic && !Environment::classicStyleAvailable()) {
        err << "screenshot-tour: this build has no classic style (configure with -DVELMORA_CLASSIC_STYLE=ON)\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("VELMORA_TESTBED_USER")) {
        err << "screenshot-tour: run it inside testbed/net/testbed-run\n";
        return 2;
    }
    const QString folder = QDir(parser.positionalArguments().constFirst()).absolutePath();
    if (!QDir().mkpath(folder)) {
        err << "screenshot-tour: cannot make " << folder << '\n';
        return 1;
    }

    // The testbed's ProgramData, shared with the service and the programs it runs, and fresh
    // user settings.
    TestEnvironment environment;
    if (!environment.shareInheritedProgramData()) {
        err << "screenshot-tour: no VELMORA_PROGRAMDATA\n";
        return 2;
    }
    DnsFixture::addAdapters();
    Environment::setClassicView(classic);
    Logger::instance();

    auto application = std::make_unique<Application>(qtApp);
    if (!application->init() || application->serviceErrorDetected()) {
        err << "screenshot-tour: the client did not start (see its log)\n";
        return 1;
    }
    Tour tour(*application, folder);
    const bool done = classic ? tour.runClassic() : tour.runModern();
    if (!done)
        err << "screenshot-tour: stopped at: " << tour.failure() << '\n';
    application.reset();
    return done ? 0 : 1;
}
