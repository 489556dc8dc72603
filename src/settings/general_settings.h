/*
 * Declares the settings object that QML and C++ code share: most properties pair a getter with a
 * setter and a change signal, and invokable calls save them. Values live in two flag structs and
 * plain fields. The stored transport and its settled mark are mutable so that the const getter can
 * check them on first read. Static lists give the allowed TCP and UDP ports, and the tunnel
 * adapters are only held here for other code.
 */
#pragma once

#include "start_minimized.h"
#include "base/text_cipher.h"

#include "adapters/vpn_interface_info.h"
#include "base/dns_settings.h"
#include "base/server.h"

#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <QVector>

// The user's choices ("settings" in QML): kept in memory, written to the per-user store when a
// page saves them, the favourites and recent servers at once.
class GeneralSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int networkProtocol READ networkProtocol WRITE setNetworkProtocol NOTIFY networkProtocolChanged)
    // Each transport in turn instead of the one chosen (networkProtocol keeps the last choice).
    Q_PROPERTY(bool automaticProtocol READ automaticProtocol WRITE setAutomaticProtocol NOTIFY automaticProtocolChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(StartMinimized::Value startMinimized READ startMinimized WRITE setStartMinimized NOTIFY startMinimizedChanged)
    Q_PROPERTY(bool allowAccessToLocalDevices READ allowAccessToLocalDevices WRITE setAllowAccessToLocalDevices NOTIFY allowAccessToLocalDevicesChanged)
    Q_PROPERTY(bool autoReconnectionOnError READ autoReconnectionOnError WRITE setAutoReconnectionOnError NOTIFY autoReconnectionOnErrorChanged)
    Q_PROPERTY(bool autoUpdateEnabled READ autoUpdateEnabled WRITE setAutoUpdateEnabled NOTIFY autoUpdateEnabledChanged)
    Q_PROPERTY(bool connectToLastLocation READ connectToLastLocation WRITE setConnectToLastLocation NOTIFY connectToLastLocationChanged)
    Q_PROPERTY(bool ipv6Enabled READ ipv6Enabled WRITE setIpv6Enabled NOTIFY ipv6EnabledChanged)
    Q_PROPERTY(bool killswitchEnabled READ killswitchEnabled WRITE setKillswitchEnabled NOTIFY killswitchEnabledChanged)
    Q_PROPERTY(bool launchAppOnStartup READ launchAppOnStartup WRITE setLaunchAppOnStartup NOTIFY launchAppOnStartupChanged)
    Q_PROPERTY(bool showNotifications READ showNotifications WRITE setShowNotifications NOTIFY showNotificationsChanged)
    Q_PROPERTY(bool useCustomDnsServerAddresses READ useCustomDnsServerAddresses WRITE setUseCustomDnsServerAddresses NOTIFY useCustomDnsServerAddressesChanged)
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY languageIndexChanged)
    Q_PROPERTY(int tcpPortIndex READ tcpPortIndex WRITE setTcpPortIndex NOTIFY tcpPortIndexChanged)
    Q_PROPERTY(int udpPortIndex READ udpPortIndex WRITE setUdpPortIndex NOTIFY udpPortIndexChanged)
    Q_PROPERTY(QUrl themeditorLastOpenedUrl READ themeditorLastOpenedUrl WRITE setThemeditorLastOpenedUrl NOTIFY themeditorLastOpenedUrlChanged)
    Q_PROPERTY(bool darkMode READ darkMode WRITE setDarkMode NOTIFY darkModeChanged)
    Q_PROPERTY(bool menuInIconMode READ menuInIconMode WRITE setMenuInIconMode NOTIFY menuInIconModeChanged)
    Q_PROPERTY(bool rememberMe READ rememberMe WRITE setRememberMe NOTIFY rememberMeChanged)
    Q_PROPERTY(bool serverListExpanded READ serverListExpanded WRITE setServerListExpanded NOTIFY serverListExpandedChanged)
    Q_PROPERTY(bool serverListVisibleInWideMode READ serverListVisibleInWideMode WRITE setServerListVisibleInWideMode NOTIFY serverListVisibleInWideModeChanged)
    Q_PROPERTY(bool wideMode READ wideMode WRITE setWideMode NOTIFY wideModeChanged)
    Q_PROPERTY(QStringList allowedTcpPortsList READ allowedTcpPortsList CONSTANT)
    Q_PROPERTY(QStringList allowedUdpPortsList READ allowedUdpPortsList CONSTANT)
    Q_PROPERTY(QStringList languageList READ languageList CONSTANT)

public:
    // A language code as stored in the settings with its display name; the order of the table
    // defines languageIndex.
    struct Language
    {
        QString code;
        QString name;
    };

    // The shared object, created on the first call; the public constructor opens the same store
    // for any other object built with it.
    static GeneralSettings* instance();
    explicit GeneralSettings(QObject* parent = nullptr);

    // Not a plain getter: the first call checks the stored transport against the known and
    // supported ones.
    int networkProtocol() const;
    bool automaticProtocol() const { return flags.automaticProtocol; }
    // The transport that last connected with the automatic choice, or -1.
    int lastWorkingProtocol() const { return lastWorking; }
    QString language() const { return languageCode; }
    QString password() const { return passwordText; }
    QString userName() const { return userNameText; }
    StartMinimized::Value startMinimized() const { return startMinimizedValue; }
    bool allowAccessToLocalDevices() const { return flags.allowAccessToLocalDevices; }
    bool autoReconnectionOnError() const { return flags.autoReconnectionOnError; }
    bool autoUpdateEnabled() const { return flags.autoUpdateEnabled; }
    bool connectToLastLocation() const { return flags.connectToLastLocation; }
    bool ipv6Enabled() const { return flags.ipv6Enabled; }
    bool killswitchEnabled() const { return flags.killswitchEnabled; }
    // Read from the logon entry on each call, not cached.
    bool launchAppOnStartup() const;
    bool showNotifications() const { return flags.showNotifications; }
    bool useCustomDnsServerAddresses() const { return flags.useCustomDnsServerAddresses; }
    // Index into languageList(); 0 when the current code is not in the table.
    int languageIndex() const;
    // Indices into allTcpPorts() and allUdpPorts(), not port numbers.
    int tcpPortIndex() const { return tcpIndex; }
    int udpPortIndex() const { return udpIndex; }
    // A folder URL, not a file.
    QUrl themeditorLastOpenedUrl() const { return lastOpenedUrl; }
    bool darkMode() const { return layout.darkMode; }
    bool menuInIconMode() const { return layout.menuInIconMode; }
    bool rememberMe() const { return layout.rememberMe; }
    bool serverListExpanded() const { return layout.serverListExpanded; }
    bool serverListVisibleInWideMode() const { return layout.serverListVisibleInWideMode; }
    bool wideMode() const { return layout.wideMode; }
    QStringList allowedTcpPortsList() const;
    QStringList allowedUdpPortsList() const;
    QStringList languageList() const;
    // A server name, a two-character country code, an address, or empty.
    QString currentServerId() const { return serverId; }
    QStringList favorites() const { return favoriteNames; }

    // Held in memory until saveGeneralSettings writes it.
    void setNetworkProtocol(int value);
    void setAutomaticProtocol(bool enable);
    // Written to the store at once: it is learnt, not chosen on a page.
    void setLastWorkingProtocol(int value);
    void setLanguage(const QString& value);
    // Kept as typed and written encrypted by saveGeneralSettings.
    void setPassword(const QString& value);
    // Stores the name with its blanks simplified.
    void setUserName(const QString& value);
    void setStartMinimized(StartMinimized::Value value);
    void setAllowAccessToLocalDevices(bool enable);
    void setAutoReconnectionOnError(bool enable);
    void setAutoUpdateEnabled(bool enable);
    void setConnectToLastLocation(bool enable);
    void setIpv6Enabled(bool enable);
    void setKillswitchEnabled(bool enable);
    // Writes the logon entry at once, unlike the general setters.
    void setLaunchAppOnStartup(bool enable);
    void setShowNotifications(bool enable);
    void setUseCustomDnsServerAddresses(bool enable);
    void setLanguageIndex(int index);
    // Out-of-range indices are stored as 0.
    void setTcpPortIndex(int index);
    void setUdpPortIndex(int index);
    void setThemeditorLastOpenedUrl(const QUrl& fileUrl);
    // The layout setters write the store at once.
    void setDarkMode(bool enable);
    void setMenuInIconMode(bool enable);
    void setRememberMe(bool enable);
    void setServerListExpanded(bool enable);
    void setServerListVisibleInWideMode(bool enable);
    void setWideMode(bool enable);

    Q_INVOKABLE QString customDnsServerAddress(int index) const;
    Q_INVOKABLE QString fileName() const;
    Q_INVOKABLE bool isWritable() const;
    // True when the user name has non-blank text and the password is not empty.
    Q_INVOKABLE bool vaildCredentials() const;
    // Saves all pending general settings along with the id.
    Q_INVOKABLE void saveCurrentServerId(const QString& serverId);
    Q_INVOKABLE void saveGeneralSettings();
    Q_INVOKABLE void saveModernUiSettings();
    Q_INVOKABLE void saveThemeditorSettings();
    // Changes the address list only; the useCustomDnsServerAddresses flag is set apart.
    Q_INVOKABLE void setUseCustomDnsServerAddresses(const QStringList& ipAddresses);
    Q_INVOKABLE bool initialSetupCompleted() const;

    // Index 0 of the TCP list is port 0, the automatic choice; the UDP list has no such entry.
    static QVector<quint16> allTcpPorts();
    static QVector<quint16> allUdpPorts();
    // The port for the transport networkProtocol() settles on.
    quint16 port() const;
    // The port chosen for a transport; 0 is the automatic TCP port.
    quint16 portFor(int transport) const;
    bool isAutomaticPort() const { return port() == 0; }
    // "auto" for port 0, otherwise the number.
    QString portText() const;
    // The TCP ports to search when the port is automatic.
    QVector<quint16> tcpPorts() const;
    // Default DNS settings unless custom addresses are switched on.
    DnsSettings userDnsSettings() const;
    QVector<Language> languages() const { return languageTable; }

    // Written to the store at once.
    void setFavorite(const QString& name, bool set);
    // The given servers whose names are stored as recent, in stored order.
    Servers recentServers(const Servers& servers) const;
    // Keeps the last three distinct names of the given servers.
    void saveRecentServers(const Servers& servers);
    // Signs out: rememberMe goes off, and the credentials are emptied in memory and removed from
    // the store.
    void clearCredentials();
    // Clears the whole store and writes back only the layout flags, with dark mode on.
    void resetToDefaults();
    // The general group without credentials, as key=value text.
    bool exportSettings(const QString& filePath);
    // The usable tunnel adapters found at start.
    void setAdapters(const QVector<VpnInterface>& value) { tunnelAdapters = value; }
    QVector<VpnInterface> adapters() const { return tunnelAdapters; }

    // A stored server choice is a server name, a country code or an address; anything else is dropped.
    static bool isUsableServerId(const QString& serverId);

signals:
    void networkProtocolChanged(int protocol);
    void automaticProtocolChanged(bool enable);
    void languageChanged(const QString& language);
    void passwordChanged(const QString& password);
    void userNameChanged(const QString& userName);
    void startMinimizedChanged(StartMinimized::Value value);
    void allowAccessToLocalDevicesChanged(bool enable);
    void autoReconnectionOnErrorChanged(bool enable);
    void autoUpdateEnabledChanged(bool enable);
    void connectToLastLocationChanged(bool enable);
    void ipv6EnabledChanged(bool enable);
    void killswitchEnabledChanged(bool enable);
    void launchAppOnStartupChanged(bool enable);
    void showNotificationsChanged(bool enable);
    void useCustomDnsServerAddressesChanged(bool enable);
    void customDnsServerAddressesChanged();
    void languageIndexChanged(int languageIndex);
    // Carries whether the index is non-zero, not the index itself.
    void tcpPortIndexChanged(bool index);
    void udpPortIndexChanged(bool index);
    void themeditorLastOpenedUrlChanged(const QUrl& url);
    void darkModeChanged(bool enable);
    void menuInIconModeChanged(bool enable);
    void rememberMeChanged(bool enable);
    void serverListExpandedChanged(bool enable);
    void serverListVisibleInWideModeChanged(bool enable);
    void wideModeChanged(bool enable);

private:
    // General flags with their defaults; changed through setFlag and written by
    // saveGeneralSettings.
    struct Flags
    {
        bool allowAccessToLocalDevices = true;
        bool automaticProtocol = false;
        bool autoReconnectionOnError = true;
        bool autoUpdateEnabled = true;
        bool connectToLastLocation = false;
        bool ipv6Enabled = false;
        bool killswitchEnabled = true;
        bool showNotifications = true;
        bool useCustomDnsServerAddresses = false;
    };
    // Window layout flags; changed through setLayoutFlag and written at once.
    struct LayoutFlags
    {
        bool darkMode = false;
        bool menuInIconMode = false;
        bool rememberMe = true;
        bool serverListExpanded = false;
        bool serverListVisibleInWideMode = true;
        bool wideMode = false;
    };

    void buildLanguageTable();
    void applyDefaults();
    void readLayoutFlags();
    void writeLayoutFlags();
    void readGeneralSettings();
    void readThemeditorSettings();
    void writeIfChanged(const QString& key, const QVariant& value);
    void writeSecretIfChanged(const QString& key, const QString& text);
    void setLayoutFlag(bool LayoutFlags::*flag, bool enable, void (GeneralSettings::*changed)(bool));
    void setFlag(bool Flags::*flag, bool enable, void (GeneralSettings::*changed)(bool));

    // The per-user native store, which on Windows is the registry.
    QSettings store;
    // Encrypts and decrypts the stored user name and password.
    TextCipher cipher;
    // English first, then the languages whose translation files exist.
    QVector<Language> languageTable;
    // The stored or chosen transport; what the drivers allow is settled on the first read, since
    // asking them (driverquery) takes seconds on Windows and the window must not wait for it.
    mutable int protocol = -1;
    // Cleared whenever the store is read again, so the check in networkProtocol() runs anew.
    mutable bool protocolSettled = false;
    int lastWorking = -1;
    // May hold a code not in the table; languageIndex then gives 0.
    QString languageCode;
    // Plain text in memory; only the store holds it encrypted.
    QString passwordText;
    QString userNameText;
    StartMinimized::Value startMinimizedValue = StartMinimized::Disabled;
    Flags flags;
    LayoutFlags layout;
    int tcpIndex = 0;
    int udpIndex = 0;
    QString serverId;
    DnsSettings customDns;
    QStringList favoriteNames;
    QUrl lastOpenedUrl;
    // Set through setAdapters and handed out by adapters(); this class neither reads nor stores
    // them.
    QVector<VpnInterface> tunnelAdapters;
};
