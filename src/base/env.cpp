/*
 * Answers brand and environment questions: the Environment functions read Brand constants and two
 * process-wide flags, and the Env singleton exposes the same values as member functions, mostly by
 * delegating to Environment or Brand.
 */
#include "env.h"

#include "brand.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace Environment {

namespace {
// Process-wide flags, false until a setter changes them.
bool classicViewFlag = false;
bool setupModeFlag = false;
} // namespace

bool classicStyleAvailable() { return Brand::classicStyleAvailable; }
bool modernStyleAvailable() { return Brand::modernStyleAvailable; }

bool classicView() { return classicViewFlag; }
void setClassicView(bool value) { classicViewFlag = value; }
bool setupMode() { return setupModeFlag; }
void setSetupMode(bool value) { setupModeFlag = value; }
// Classic view overrides setup mode: while it is on, this is false whatever setupModeFlag holds.
bool effectiveSetupMode() { return classicViewFlag ? false : setupModeFlag; }

QString displayName() { return QString::fromLatin1(Brand::displayName); }
QString brandIdentifier() { return QString::fromLatin1(Brand::identifier); }
QString defaultDnsIpv4() { return QStringLiteral("172.16.0.1"); }
QString defaultDnsIpv6() { return QStringLiteral("fd00:dead:beef:cafe::1"); }
QString serverListFeedAddress() { return QString::fromLatin1(Brand::serverListFeedAddress); }
QString defaultServer() { return QString::fromLatin1(Brand::defaultServer); }
bool specialPaletteTreatment() { return Brand::specialPaletteTreatment; }

bool themeEditorMode()
{
    return themeEditorModeFor(displayName(), qgetenv("THEMEDITOR"));
}

bool themeEditorModeFor(const QString& name, const QByteArray& variable)
{
    // The variable must equal "true" exactly; "TRUE" or "1" do not count.
    return name == QLatin1String("Themeditor") || variable == "true";
}

QString translationFileName(const QString& language, bool withSuffix)
{
    // For example "de" with the suffix gives "orvanta_de.qm".
    QString name = QStringLiteral("orvanta_%1").arg(language);
    if (withSuffix)
        name += QStringLiteral(".qm");
    return name;
}

QString translationsPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString websiteLinkText(const QString& link, bool includeScheme)
{
    if (includeScheme)
        return link;
    // A link of scheme, host and final slash comes back as the bare host: RemoveScheme leaves a
    // leading "//", which the removal below takes out together with any other "//" in the text.
    QString text = QUrl(link).toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    text.remove(QStringLiteral("//"));
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

} // namespace Environment

Env::Env()
{
    setObjectName(QStringLiteral("Env"));
}

Env* Env::instance()
{
    // Made on the first call and never deleted; it has no parent.
    static Env* env = new Env;
    return env;
}

QString Env::wesiteLink(bool includeScheme) const
{
    return Environment::websiteLinkText(QString::fromLatin1(Brand::websiteLink), includeScheme);
}

QString Env::wireGuardProtocolName() const { return QString::fromLatin1(Brand::wireGuardProtocolName); }
bool Env::settingsUserName() const { return Brand::settingsShowUserName; }
QString Env::signUpItemLink() const { return QString::fromLatin1(Brand::signUpLink); }
bool Env::forgotPasswordItemVisible() const { return false; }
// Visible exactly when the brand's sign-up link is non-empty.
bool Env::signUpItemVisible() const { return !signUpItemLink().isEmpty(); }

bool Env::openUrl(const QString& link) const
{
    // Returns whether the desktop could open the link.
    return QDesktopServices::openUrl(QUrl(link));
}

bool Env::canUseFavoriteButtonStyle() const { return Brand::canUseFavoriteButtonStyle; }
bool Env::classicView() const { return Environment::classicView(); }
bool Env::themeEditorMode() const { return Environment::themeEditorMode(); }
float Env::welcomeTransformationValue() const { return Brand::welcomeTransformationValue; }
int Env::maxUserNameOrEmailLength() const { return Environment::maxUserNameOrEmailLength; }
int Env::maxFeedbackMessageLength() const { return Environment::maxFeedbackMessageLength; }
