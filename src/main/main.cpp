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

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPushButton>

namespace {

void parseCommandLine(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString());
    parser.addHelpOption();
    parser.addVersionOption();
    const bool bothStyles = Environment::classicStyleAvailable() && Environment::modernStyleAvailable();
    const QCommandLineOption classicOption({QStringLiteral("c"), QStringLiteral("classic")}, QCoreApplication::translate("main", "Classic view."));
    const QCommandLineOption setupOption({QStringLiteral("s"), QStringLiteral("setup")}, QCoreApplication::translate("main", "Initial setup."));
    if (bothStyles)
        parser.addOption(classicOption);
    if (Environment::modernStyleAvailable())
        parser.addOption(setupOption);
    parser.process(app);
    Environment::setClassicView(bothStyles ? parser.isSet(classicOption) : !Environment::modernStyleAvailable());
    Environment::setSetupMode(Environment::modernStyleAvailable() && parser.isSet(setupOption));
}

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
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    ScaleChoice::applyToEnvironment(Platform::measureDisplay(), Application::referenceWindowHeight());
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    QApplication app(argc, argv);
    SingleInstance instance(Environment::displayName());
    if (!instance.isPrimary()) {
        instance.sendMessage(QString(), 5000);
        return 0;
    }

    Installation installation;
    if (!installation.isValid()) {
        QMessageBox::critical(nullptr, Environment::displayName(), installation.errorString(), QMessageBox::Ok);
        return 1;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setApplicationName(Environment::displayName());
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("VPN"));
    QCoreApplication::setApplicationVersion(SysInfo().appVersion());
    parseCommandLine(app);

    Application application(app);
    if (!application.init())
        return showCriticalError();
    QObject::connect(&instance, &SingleInstance::messageReceived, &application, &Application::onMessageReceived);
    return QApplication::exec();
}
