#pragma once

#include <QObject>
#include <QString>

// Brand and build answers for the pages ("env" in QML) and for the other subsystems.
class Env : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canUseFavoriteButtonStyle READ canUseFavoriteButtonStyle CONSTANT)
    Q_PROPERTY(bool classicView READ classicView CONSTANT)
    Q_PROPERTY(bool themeEditorMode READ themeEditorMode CONSTANT)
    Q_PROPERTY(float welcomeTransformationValue READ welcomeTransformationValue CONSTANT)
    Q_PROPERTY(int maxUserNameOrEmailLength READ maxUserNameOrEmailLength CONSTANT)
    Q_PROPERTY(int maxFeedbackMessageLength READ maxFeedbackMessageLength CONSTANT)

public:
    static Env* instance();

    Q_INVOKABLE QString wesiteLink(bool includeScheme = true) const;
    Q_INVOKABLE QString wireGuardProtocolName() const;
    Q_INVOKABLE bool settingsUserName() const;
    Q_INVOKABLE QString signUpItemLink() const;
    Q_INVOKABLE bool forgotPasswordItemVisible() const;
    Q_INVOKABLE bool signUpItemVisible() const;
    Q_INVOKABLE bool openUrl(const QString& link) const;

    bool canUseFavoriteButtonStyle() const;
    bool classicView() const;
    bool themeEditorMode() const;
    float welcomeTransformationValue() const;
    int maxUserNameOrEmailLength() const;
    int maxFeedbackMessageLength() const;

signals:
    void languageChanged();

private:
    Env();
};

namespace Environment {

bool classicStyleAvailable();
bool modernStyleAvailable();

// Set once by the entry point from the command line.
bool classicView();
void setClassicView(bool value);
bool setupMode();
void setSetupMode(bool value);
// The setup pages exist only in the modern style.
bool effectiveSetupMode();

QString displayName();
QString brandIdentifier();
QString defaultDnsIpv4();
QString defaultDnsIpv6();
QString serverListFeedAddress();
QString defaultServer();
bool specialPaletteTreatment();

constexpr int maxUserNameOrEmailLength = 64;
constexpr int maxFeedbackMessageLength = 10000;

// A build named "Themeditor", or THEMEDITOR=true (exactly) in the environment.
bool themeEditorMode();
bool themeEditorModeFor(const QString& displayName, const QByteArray& variable);

// "orvanta_<language>", with ".qm" when withSuffix is set.
QString translationFileName(const QString& language, bool withSuffix);
QString translationsPath();

// The link as stored, or without scheme, "//" and one trailing "/".
QString websiteLinkText(const QString& link, bool includeScheme);

} // namespace Environment
