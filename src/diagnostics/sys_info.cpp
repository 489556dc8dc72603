/*
 * Reports facts about the running client and system to pages and bug reports. The application
 * version comes from the installer's components.xml, is cached at file scope once found, and falls
 * back to the build's version. The processor name comes from the output of wmic. Detailed OS names
 * follow the build-number rule in detailedOsNameFor. The platform checks give fixed answers.
 */
#include "sys_info.h"

#include "build_version.h"

#include "base/env.h"
#include "base/utils.h"
#include "platform/windows_version.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QXmlStreamReader>

namespace {
// Set by the first appVersion call that finds a version in components.xml, and shared by every
// SysInfo object.
QString cachedVersion;
} // namespace

QString applicationVersionFrom(const QString& componentsFile)
{
    QFile file(componentsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QXmlStreamReader xml(&file);
    // Only the first Version start element counts, at any depth, and its text is returned at once.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Version"))
            return xml.readElementText();
    }
    // If the end is reached with no Version element and no parse error, the result is empty and
    // nothing is logged.
    if (xml.hasError())
        qInfo().noquote() << QStringLiteral("SysInfo: Cannot parse XML: ") + xml.errorString();
    return QString();
}

QString SysInfo::appName() const
{
    return Environment::displayName();
}

QString SysInfo::qtVersion() const
{
    return QString::fromLatin1(qVersion());
}

QString SysInfo::appVersion() const
{
    if (cachedVersion.isEmpty())
        cachedVersion = applicationVersionFrom(QCoreApplication::applicationDirPath() + QStringLiteral("/components.xml"));
    // Without the installer's record (a build run in place) the build's own version: a bug
    // report or About with no version helps no one. Not kept, so that a record found later counts.
    return cachedVersion.isEmpty() ? QStringLiteral(VELMORA_BUILD_VERSION) : cachedVersion;
}

QString SysInfo::osName() const
{
    return QStringLiteral("Windows");
}

QString SysInfo::processorInfo() const
{
    const QString output = QString::fromLocal8Bit(Utils::programOutput(QStringLiteral("wmic"), {QStringLiteral("cpu"), QStringLiteral("get"), QStringLiteral("name")}));
    // wmic prints a "Name" header and then the value. Splitting on either CR or LF and skipping
    // empty parts copes with any line ending, and the first line that is not the header wins.
    const QStringList lines = output.split(QRegularExpression(QStringLiteral("[\\r\\n]")), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QString simplified = line.simplified();
        if (!simplified.isEmpty() && !simplified.startsWith(QLatin1String("Name")))
            return simplified;
    }
    return QString();
}

QString SysInfo::userLanguage() const
{
    return QLocale::system().bcp47Name();
}

bool SysInfo::desktopSessionUbuntu() const
{
    return qEnvironmentVariable("DESKTOP_SESSION") == QLatin1String("ubuntu");
}

bool SysInfo::runningOnLinux() const { return false; }
bool SysInfo::runningOnMacOS() const { return false; }
bool SysInfo::runningOnWindows() const { return true; }

QString detailedOsNameFor(int buildNumber, const QString& displayVersion, const QString& productName)
{
    // Example: build 19045 returns the product name unchanged. Build 22631 with display version
    // 23H2 gives "Windows 11 Version 23H2 (build 22631)", and without a display version gives
    // "Windows 11 (build 22631)".
    if (buildNumber < 22000)
        return productName;
    if (!displayVersion.isEmpty())
        return QStringLiteral("Windows 11 Version %1 (build %2)").arg(displayVersion).arg(buildNumber);
    return QStringLiteral("Windows 11 (build %1)").arg(buildNumber);
}

QString detailedOsName()
{
    const int build = Platform::windowsBuildNumber();
    // The display version is read only for Windows 11 builds, because older builds use the product
    // name anyway.
    const QString displayVersion = build >= 22000 ? Platform::windowsDisplayVersion() : QString();
    return detailedOsNameFor(build, displayVersion, QSysInfo::prettyProductName());
}

QString cpuArchitecture()
{
    return QSysInfo::currentCpuArchitecture();
}
