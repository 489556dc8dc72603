/*
 * Holds the client's settings in memory, filled from a per-user native store at construction and
 * written back by explicit save calls. Layout flags, favourites, recent servers and the last
 * working transport are the exception: they are written as they change. The constructor builds the
 * language table, applies defaults and then reads stored values over them, so each missing key
 * keeps its default. Setters assign and emit a change signal only when the value really changes.
 * saveGeneralSettings then writes just the keys whose stored text differs, with the user name and
 * password kept encrypted by a cipher keyed at construction.
 */
#include "general_settings.h"

#include "auto_start.h"
#include "base/env.h"

#include "adapters/protocol_support.h"
#include "base/deployment.h"
#include "base/network_protocol.h"

#include <QDebug>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const char settingsGroup[] = "Settings";
const char themeditorGroup[] = "Themeditor";
const char userNameKey[] = "userName";
const char passwordKey[] = "password";
const char favoritesKey[] = "favorites";
const char recentServersKey[] = "recentServers";
// saveRecentServers keeps at most this many names, dropping the oldest first.
const int maxRecentServers = 3;
// Fixed ports for the Stealth and WireGuard transports; the TCP and UDP port indices do not affect
// them.
const quint16 stealthPort = 443;
const quint16 wireGuardPort = 55888;

struct LanguageEntry
{
    const char* code;
    const char* name;
};

// Candidate languages in display order; buildLanguageTable keeps English and only those with a
// translation file, so a table index can differ from an index into this array.
const LanguageEntry knownLanguages[] = {
    {"en", "English"},   {"id", "Bahasa Indonesia"}, {"my", "Bahasa Melayu"}, {"es", "Español"},
    {"fr", "Français"},  {"ph", "Filipino"},         {"vn", "Tiếng Việt"},    {"ru", "Русский"},
    {"th", "ไทย"},       {"jp", "日本語"},           {"cn", "简体中文"},
};

// WireGuard when ProtocolSupportSet reports support for it, otherwise OpenVPN over UDP; used when
// the stored number is outside the known transports.
int defaultProtocol()
{
    return ProtocolSupportSet::instance().wireGuardSupported() ? NetworkProtocol::WireGuard : NetworkProtocol::OpenVpnUdp;
}

// Port numbers as decimal text in the same order, e.g. {88, 123} gives "88", "123"; the TCP list
// starts with "0".
QStringList portTexts(const QVector<quint16>& ports)
{
    QStringList texts;
    for (quint16 port : ports)
        texts.append(QString::number(port));
    return texts;
}

// Lists compare as lists; everything else by its text, which is how the store hands values back.
bool storedValueDiffers(const QVariant& stored, const QVariant& value)
{
    // A missing key reads as an invalid QVariant, so it always counts as differing and gets
    // written.
    if (!stored.isValid())
        return true;
    if (value.userType() == QMetaType::QStringList)
        return stored.toStringList() != value.toStringList();
    // E.g. a bool true compares as "true" and the int 3 as "3", so a value the store returns as
    // text is not rewritten.
    return stored.toString() != value.toString();
}

} // namespace

GeneralSettings* GeneralSettings::instance()
{
    // Created on the first call and returned by each later one; it is built without a parent.
    static GeneralSettings* settings = new GeneralSettings;
    return settings;
}

GeneralSettings::GeneralSettings(QObject* parent)
    : QObject(parent)
    , store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Orvanta"))
{
    setObjectName(QStringLiteral("Settings"));
    // The cipher is set up before readGeneralSettings, which decrypts the stored credentials with
    // it.
    cipher.setKey(Deployment::cipherKey());
    cipher.setCompression(TextCipher::Compression::Automatic);
    cipher.setIntegrity(TextCipher::Integrity::Checksum);
    // Order matters: applyDefaults picks the system language from the table, and each read uses
    // the current default as the fallback for a missing key.
    buildLanguageTable();
    applyDefaults();
    readLayoutFlags();
    readGeneralSettings();
    readThemeditorSettings();
}

void GeneralSettings::buildLanguageTable()
{
    languageTable.clear();
    for (const LanguageEntry& entry : knownLanguages) {
        const QString code = QString::fromLatin1(entry.code);
        // English is always listed; any other language only when its translation file exists, with
        // a warning otherwise.
        if (code != QLatin1String("en")) {
            const QString file = Environment::translationsPath() + QLatin1Char('/') + Environment::translationFileName(code, true);
            if (!QFile::exists(file)) {
                qWarning().noquote() << objectName() + QStringLiteral(": Translation file '%1' does not exist").arg(file);
                continue;
            }
        }
        languageTable.append({code, QString::fromUtf8(entry.name)});
    }
}

void GeneralSettings::applyDefaults()
{
    // Restores each in-memory value except the layout flags, the language table and the adapters.
    flags = Flags();
    startMinimizedValue = StartMinimized::Disabled;
    tcpIndex = 0;
    udpIndex = 0;
    serverId = Environment::defaultServer();
    customDns = DnsSettings();
    favoriteNames.clear();
    userNameText.clear();
    passwordText.clear();
    // -1 together with protocolSettled false makes the next networkProtocol() call fall back to
    // defaultProtocol().
    protocol = -1;
    protocolSettled = false;
    lastWorking = -1;
    // Only an exact match with a table code is taken, e.g. "fr"; any other system code leaves
    // languageCode empty, which languageIndex maps to index 0.
    const QString systemLanguage = QLocale::system().bcp47Name();
    languageCode.clear();
    for (const Language& language : qAsConst(languageTable)) {
        if (language.code == systemLanguage)
            languageCode = systemLanguage;
    }
    // The theme editor starts in the user's documents folder until a file has been opened.
    lastOpenedUrl = QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

bool GeneralSettings::isUsableServerId(const QString& serverId)
{
    // Two characters pass as a country code with no further check; other text must parse as a URL
    // host, e.g. an empty id fails both the size test and the host test.
    if (isIpv4Address(serverId) || serverId.size() == 2)
        return true;
    QUrl url;
    url.setHost(serverId, QUrl::DecodedMode);
    return !url.host().isEmpty();
}

void GeneralSettings::readGeneralSettings()
{
    store.beginGroup(QLatin1String(settingsGroup));
    flags.allowAccessToLocalDevices = store.value(QStringLiteral("allowAccessToLocalDevices"), flags.allowAccessToLocalDevices).toBool();
    flags.autoReconnectionOnError = store.value(QStringLiteral("autoReconnectToVpn"), flags.autoReconnectionOnError).toBool();
    flags.autoUpdateEnabled = store.value(QStringLiteral("autoUpdateEnabled"), flags.autoUpdateEnabled).toBool();
    flags.connectToLastLocation = store.value(QStringLiteral("connectToLastLocation"), flags.connectToLastLocation).toBool();
    serverId = store.value(QStringLiteral("currentServerId"), serverId).toString();
    // A stored id that no longer passes is cleared, not kept.
    if (!isUsableServerId(serverId))
        serverId.clear();
    // Every start begins without IPv6.
    flags.ipv6Enabled = false;
    flags.killswitchEnabled = store.value(QStringLiteral("killswitchEnabled"), flags.killswitchEnabled).toBool();
    languageCode = store.value(QStringLiteral("language"), languageCode).toString();
    // The stored number is checked later, by networkProtocol(); clearing protocolSettled makes
    // that check run again for the value read here.
    protocol = store.value(QStringLiteral("networkProtocol"), protocol).toInt();
    protocolSettled = false;
    flags.automaticProtocol = store.value(QStringLiteral("automaticProtocol"), flags.automaticProtocol).toBool();
    lastWorking = store.value(QStringLiteral("lastWorkingProtocol"), -1).toInt();
    // Anything outside the known transport range, e.g. 9, becomes -1.
    if (lastWorking < NetworkProtocol::OpenVpnUdp || lastWorking > NetworkProtocol::WireGuard)
        lastWorking = -1;
    // The credentials are stored encrypted and decrypted as they are read.
    userNameText = cipher.decryptToString(store.value(QLatin1String(userNameKey)).toString());
    passwordText = cipher.decryptToString(store.value(QLatin1String(passwordKey)).toString());
    flags.showNotifications = store.value(QStringLiteral("showNotifications"), flags.showNotifications).toBool();
    const int minimized = store.value(QStringLiteral("startMinimized"), int(startMinimizedValue)).toInt();
    // A number outside the known values falls back to Disabled.
    startMinimizedValue = (minimized >= StartMinimized::Disabled && minimized <= StartMinimized::ToTaskBar)
        ? StartMinimized::Value(minimized) : StartMinimized::Disabled;
    // Goes through the setters so that an out-of-range stored index is clamped to 0.
    setTcpPortIndex(store.value(QStringLiteral("tcpPortIndex"), tcpIndex).toInt());
    setUdpPortIndex(store.value(QStringLiteral("udpPortIndex"), udpIndex).toInt());
    favoriteNames = store.value(QLatin1String(favoritesKey), favoriteNames).toStringList();
    flags.useCustomDnsServerAddresses = store.value(QStringLiteral("useCustomDnsServerAddresses"), flags.useCustomDnsServerAddresses).toBool();
    customDns = DnsSettings(store.value(QStringLiteral("customDnsServerAddresses")).toStringList(), true);
    // A flag read as on with a stored list that yields no addresses is turned off, so custom DNS
    // is not used with nothing to use.
    if (customDns.addresses().isEmpty())
        flags.useCustomDnsServerAddresses = false;
    store.endGroup();
}

void GeneralSettings::readThemeditorSettings()
{
    store.beginGroup(QLatin1String(themeditorGroup));
    // The theme editor folder lives in its own group, read and saved apart from the general
    // settings.
    lastOpenedUrl = QUrl(store.value(QStringLiteral("themeditorLastOpenedUrl"), lastOpenedUrl.toString()).toString());
    store.endGroup();
}

void GeneralSettings::readLayoutFlags()
{
    // The layout flags share the general group but are read and written as a set of their own.
    store.beginGroup(QLatin1String(settingsGroup));
    layout.darkMode = store.value(QStringLiteral("darkMode"), layout.darkMode).toBool();
    layout.menuInIconMode = store.value(QStringLiteral("menuInIconMode"), layout.menuInIconMode).toBool();
    layout.rememberMe = store.value(QStringLiteral("rememberMe"), layout.rememberMe).toBool();
    layout.serverListVisibleInWideMode = store.value(QStringLiteral("serverListVisibleInWideMode"), layout.serverListVisibleInWideMode).toBool();
    layout.serverListExpanded = store.value(QStringLiteral("serverListExpanded"), layout.serverListExpanded).toBool();
    layout.wideMode = store.value(QStringLiteral("wideMode"), layout.wideMode).toBool();
    store.endGroup();
}

void GeneralSettings::writeLayoutFlags()
{
    store.beginGroup(QLatin1String(settingsGroup));
    store.setValue(QStringLiteral("darkMode"), layout.darkMode);
    store.setValue(QStringLiteral("menuInIconMode"), layout.menuInIconMode);
    store.setValue(QStringLiteral("rememberMe"), layout.rememberMe);
    store.setValue(QStringLiteral("serverListVisibleInWideMode"), layout.serverListVisibleInWideMode);
    store.setValue(QStringLiteral("serverListExpanded"), layout.serverListExpanded);
    store.setValue(QStringLiteral("wideMode"), layout.wideMode);
    store.endGroup();
    // Synced at once, since the layout is written whenever one flag changes rather than by a page
    // save.
    store.sync();
}

void GeneralSettings::writeIfChanged(const QString& key, const QVariant& value)
{
    // Keys whose stored text already matches are skipped, so saving an unchanged page leaves the
    // store as it is.
    if (storedValueDiffers(store.value(key), value))
        store.setValue(key, value);
}

// A new ciphertext differs every time, so an unchanged secret is left as it is stored.
void GeneralSettings::writeSecretIfChanged(const QString& key, const QString& text)
{
    // Returns without touching the key, so an old secret stays stored until clearCredentials
    // removes it.
    if (text.isEmpty())
        return;
    // Compares plain texts after decrypting the stored value; only a differing secret is encrypted
    // afresh and written.
    if (cipher.decryptToString(store.value(key).toString()) != text)
        store.setValue(key, cipher.encryptToString(text));
}

// Writes each general setting whose stored text differs, then syncs the store.
void GeneralSettings::saveGeneralSettings()
{
    store.beginGroup(QLatin1String(settingsGroup));
    writeIfChanged(QStringLiteral("allowAccessToLocalDevices"), flags.allowAccessToLocalDevices);
    writeIfChanged(QStringLiteral("autoReconnectToVpn"), flags.autoReconnectionOnError);
    writeIfChanged(QStringLiteral("automaticProtocol"), flags.automaticProtocol);
    writeIfChanged(QStringLiteral("autoUpdateEnabled"), flags.autoUpdateEnabled);
    writeIfChanged(QStringLiteral("connectToLastLocation"), flags.connectToLastLocation);
    writeIfChanged(QStringLiteral("currentServerId"), serverId);
    writeIfChanged(QStringLiteral("customDnsServerAddresses"), customDns.addresses());
    writeIfChanged(QStringLiteral("ipv6Enabled"), flags.ipv6Enabled);
    writeIfChanged(QStringLiteral("killswitchEnabled"), flags.killswitchEnabled);
    writeIfChanged(QStringLiteral("language"), languageCode);
    // networkProtocol() settles the stored number first, so the settled transport is what gets
    // written.
    writeIfChanged(QStringLiteral("networkProtocol"), networkProtocol());
    writeIfChanged(QStringLiteral("showNotifications"), flags.showNotifications);
    writeIfChanged(QStringLiteral("startMinimized"), int(startMinimizedValue));
    writeIfChanged(QStringLiteral("tcpPortIndex"), tcpIndex);
    writeIfChanged(QStringLiteral("udpPortIndex"), udpIndex);
    writeIfChanged(QStringLiteral("useCustomDnsServerAddresses"), flags.useCustomDnsServerAddresses);
    writeSecretIfChanged(QLatin1String(userNameKey), userNameText);
    writeSecretIfChanged(QLatin1String(passwordKey), passwordText);
    store.endGroup();
    store.sync();
}

void GeneralSettings::saveModernUiSettings()
{
    // Only the layout flags; the general ones wait for saveGeneralSettings.
    writeLayoutFlags();
}

void GeneralSettings::saveThemeditorSettings()
{
    store.beginGroup(QLatin1String(themeditorGroup));
    store.setValue(QStringLiteral("themeditorLastOpenedUrl"), lastOpenedUrl.toString());
    store.endGroup();
    store.sync();
}

// Goes through saveGeneralSettings, so every other pending general setting is written along with
// the id.
void GeneralSettings::saveCurrentServerId(const QString& id)
{
    serverId = id;
    saveGeneralSettings();
}

QString GeneralSettings::customDnsServerAddress(int index) const
{
    // QStringList::value gives an empty string for an index out of range.
    return customDns.addresses().value(index);
}

QString GeneralSettings::fileName() const
{
    return store.fileName();
}

bool GeneralSettings::isWritable() const
{
    return store.isWritable();
}

bool GeneralSettings::vaildCredentials() const
{
    // The user name counts only with non-blank characters; the password counts when not empty,
    // blanks included.
    return !userNameText.simplified().isEmpty() && !passwordText.isEmpty();
}

void GeneralSettings::setUseCustomDnsServerAddresses(const QStringList& ipAddresses)
{
    // Only the address list changes, not the flag; the list reaches the store on the next
    // saveGeneralSettings.
    const DnsSettings value(ipAddresses, true);
    if (value == customDns)
        return;
    customDns = value;
    emit customDnsServerAddressesChanged();
}

bool GeneralSettings::initialSetupCompleted() const
{
    // Classic view always counts as set up and setup mode never does; otherwise any key in the
    // store means something has been saved before.
    if (Environment::classicView())
        return true;
    if (Environment::effectiveSetupMode())
        return false;
    return !store.allKeys().isEmpty();
}

QVector<quint16> GeneralSettings::allTcpPorts()
{
    // Index 0 is port 0, the automatic choice; tcpPorts() leaves it out.
    return {0, 20, 21, 23, 25, 110, 143, 1194, 1239, 1289, 3389, 8080};
}

QVector<quint16> GeneralSettings::allUdpPorts()
{
    // Index 0 here is port 88, a fixed port, not an automatic one.
    return {88, 123, 443, 1194, 1289};
}

QStringList GeneralSettings::allowedTcpPortsList() const { return portTexts(allTcpPorts()); }
QStringList GeneralSettings::allowedUdpPortsList() const { return portTexts(allUdpPorts()); }

QStringList GeneralSettings::languageList() const
{
    QStringList names;
    // Names in table order, so an index into this list fits setLanguageIndex.
    for (const Language& language : languageTable)
        names.append(language.name);
    return names;
}

int GeneralSettings::languageIndex() const
{
    for (int i = 0; i < languageTable.size(); ++i) {
        if (languageTable.at(i).code == languageCode)
            return i;
    }
    // A code not in the table, the empty one included, gives index 0, which is English, since
    // English is always kept first.
    return 0;
}

quint16 GeneralSettings::port() const
{
    // Uses the transport networkProtocol() settles on.
    return portFor(networkProtocol());
}

quint16 GeneralSettings::portFor(int transport) const
{
    switch (transport) {
    case NetworkProtocol::OpenVpnUdp:
        // An index out of range falls back to the list's first entry, e.g. UDP index 9 gives port
        // 88.
        return allUdpPorts().value(udpIndex, allUdpPorts().first());
    case NetworkProtocol::OpenVpnTcp:
        return allTcpPorts().value(tcpIndex, allTcpPorts().first());
    case NetworkProtocol::Stealth:
        return stealthPort;
    case NetworkProtocol::WireGuard:
        return wireGuardPort;
    }
    // A number outside the four transports gives 0, the same as the automatic TCP port.
    return 0;
}

QString GeneralSettings::portText() const
{
    const quint16 current = port();
    // Port 0, the automatic TCP port, shows as "auto".
    return current == 0 ? QStringLiteral("auto") : QString::number(current);
}

QVector<quint16> GeneralSettings::tcpPorts() const
{
    // All TCP ports but the leading 0: the eleven from 20 to 8080.
    return allTcpPorts().mid(1);
}

DnsSettings GeneralSettings::userDnsSettings() const
{
    // Custom addresses count only while the flag is on; otherwise default DNS settings are
    // returned.
    return flags.useCustomDnsServerAddresses ? customDns : DnsSettings();
}

void GeneralSettings::setFavorite(const QString& name, bool set)
{
    if (set) {
        // removeDuplicates keeps the first occurrence, so adding a favourite twice leaves its
        // place unchanged.
        favoriteNames.append(name);
        favoriteNames.removeDuplicates();
    } else {
        favoriteNames.removeOne(name);
    }
    // Favourites are written and synced at once, not on a page save.
    store.beginGroup(QLatin1String(settingsGroup));
    store.setValue(QLatin1String(favoritesKey), favoriteNames);
    store.endGroup();
    store.sync();
}

Servers GeneralSettings::recentServers(const Servers& servers) const
{
    const QStringList names = store.value(QStringLiteral("%1/%2").arg(QLatin1String(settingsGroup), QLatin1String(recentServersKey))).toStringList();
    // Each server's stored name (nameByIp of its address) once, in one pass: looking it up per
    // server and per name made this cubic in the size of the feed.
    QHash<QString, const Server*> firstByAddress;
    // Both maps keep the first server seen for a key, so among duplicates the earlier server in
    // the list wins.
    QHash<QString, const Server*> firstByName;
    for (const Server& server : servers) {
        if (!firstByAddress.contains(server.ip))
            firstByAddress.insert(server.ip, &server);
    }
    for (const Server& server : servers) {
        const Server* first = firstByAddress.value(server.ip);
        // The name a server is stored under: a non-IPv4 address as it stands, otherwise the name
        // of the first server with that address when that server is valid, otherwise the address.
        const QString name = !isIpv4Address(server.ip) ? server.ip : first->isValid() ? first->name : server.ip;
        if (!firstByName.contains(name))
            firstByName.insert(name, &server);
    }
    Servers recent;
    // The result follows the stored order; a stored name that no server matches is dropped.
    for (const QString& name : qAsConst(names)) {
        if (const Server* server = firstByName.value(name))
            recent.append(*server);
    }
    return recent;
}

void GeneralSettings::saveRecentServers(const Servers& servers)
{
    QStringList names;
    for (const Server& server : servers)
        names.append(nameByIp(servers, server.ip));
    // Duplicates go first, keeping first occurrences, then the oldest names are dropped from the
    // front, e.g. A, B, A, C, D becomes A, B, C, D and then B, C, D.
    names.removeDuplicates();
    while (names.size() > maxRecentServers)
        names.removeFirst();
    store.beginGroup(QLatin1String(settingsGroup));
    store.setValue(QLatin1String(recentServersKey), names);
    store.endGroup();
    store.sync();
}

void GeneralSettings::clearCredentials()
{
    // Turning rememberMe off goes through setLayoutFlag, which signals and writes the layout at
    // once.
    if (layout.rememberMe)
        setRememberMe(false);
    setUserName(QString());
    setPassword(QString());
    saveGeneralSettings();
    // Saving skips empty secrets; signing out must not leave the old ones in the store.
    store.beginGroup(QLatin1String(settingsGroup));
    store.remove(QLatin1String(userNameKey));
    store.remove(QLatin1String(passwordKey));
    store.endGroup();
    store.sync();
}

void GeneralSettings::resetToDefaults()
{
    // No change signals are sent. Dark mode is the one layout flag set to on, unlike its
    // LayoutFlags default. After clear() the store holds only the layout keys written back, so
    // initialSetupCompleted still finds keys.
    applyDefaults();
    layout = LayoutFlags();
    layout.darkMode = true;
    store.clear();
    writeLayoutFlags();
}

// Writes the direct keys of the general group as key=value lines in UTF-8, skipping the stored
// credentials and joining lists with commas; false when the file cannot be opened or writing
// fails.
bool GeneralSettings::exportSettings(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    store.beginGroup(QLatin1String(settingsGroup));
    for (const QString& key : store.childKeys()) {
        if (key == QLatin1String(userNameKey) || key == QLatin1String(passwordKey))
            continue;
        const QVariant value = store.value(key);
        const QString text = value.userType() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
        stream << key << '=' << text << '\n';
    }
    store.endGroup();
    stream.flush();
    return file.error() == QFileDevice::NoError;
}

bool GeneralSettings::launchAppOnStartup() const
{
    return isAutoStartEnabled();
}

void GeneralSettings::setLaunchAppOnStartup(bool enable)
{
    // Compares against the logon entry, not a cached value, and signals the state read back
    // afterwards, which can differ from enable if the write did not take.
    if (enable == isAutoStartEnabled())
        return;
    AutoStart(enable);
    emit launchAppOnStartupChanged(isAutoStartEnabled());
}

void GeneralSettings::setAutomaticProtocol(bool enable)
{
    setFlag(&Flags::automaticProtocol, enable, &GeneralSettings::automaticProtocolChanged);
}

void GeneralSettings::setLastWorkingProtocol(int value)
{
    // Out-of-range values become -1, and -1 removes the stored key instead of writing it; a valid
    // value is written and synced at once.
    if (value < NetworkProtocol::OpenVpnUdp || value > NetworkProtocol::WireGuard)
        value = -1;
    if (value == lastWorking)
        return;
    lastWorking = value;
    store.beginGroup(QLatin1String(settingsGroup));
    if (value < 0)
        store.remove(QStringLiteral("lastWorkingProtocol"));
    else
        store.setValue(QStringLiteral("lastWorkingProtocol"), value);
    store.endGroup();
    store.sync();
}

int GeneralSettings::networkProtocol() const
{
    // The checks below run only on the first call after construction or after readGeneralSettings.
    if (protocolSettled)
        return protocol;
    protocolSettled = true;
    // A number no transport has (another version's, or an edited file) would reach every switch.
    if (protocol < NetworkProtocol::OpenVpnUdp || protocol > NetworkProtocol::WireGuard)
        protocol = defaultProtocol();
    // A stored WireGuard choice falls back to OpenVPN over UDP when WireGuard is not supported.
    if (protocol == NetworkProtocol::WireGuard && !ProtocolSupportSet::instance().wireGuardSupported())
        protocol = NetworkProtocol::OpenVpnUdp;
    return protocol;
}

void GeneralSettings::setNetworkProtocol(int value)
{
    // The stored value is settled first, so choosing the transport it settled on emits nothing.
    if (networkProtocol() == value)
        return;
    protocol = value;
    emit networkProtocolChanged(protocol);
}

void GeneralSettings::setLanguage(const QString& value)
{
    if (languageCode == value)
        return;
    languageCode = value;
    // Both signals fire, since the index follows from the code.
    emit languageChanged(languageCode);
    emit languageIndexChanged(languageIndex());
}

void GeneralSettings::setPassword(const QString& value)
{
    // Exactly as typed: blanks belong to a password, and the backend checked it as it was typed.
    if (passwordText == value)
        return;
    passwordText = value;
    emit passwordChanged(passwordText);
}

void GeneralSettings::setUserName(const QString& value)
{
    // Blanks are simplified, e.g. "  a   b " is kept as "a b".
    const QString simplified = value.simplified();
    if (userNameText == simplified)
        return;
    userNameText = simplified;
    emit userNameChanged(userNameText);
}

void GeneralSettings::setStartMinimized(StartMinimized::Value value)
{
    if (startMinimizedValue == value)
        return;
    startMinimizedValue = value;
    emit startMinimizedChanged(value);
}

void GeneralSettings::setFlag(bool Flags::*flag, bool enable, void (GeneralSettings::*changed)(bool))
{
    // Assigns through a member pointer and emits the given signal only on a change; the store
    // waits for saveGeneralSettings.
    if (flags.*flag == enable)
        return;
    flags.*flag = enable;
    emit(this->*changed)(enable);
}

void GeneralSettings::setAllowAccessToLocalDevices(bool enable) { setFlag(&Flags::allowAccessToLocalDevices, enable, &GeneralSettings::allowAccessToLocalDevicesChanged); }
void GeneralSettings::setAutoReconnectionOnError(bool enable) { setFlag(&Flags::autoReconnectionOnError, enable, &GeneralSettings::autoReconnectionOnErrorChanged); }
void GeneralSettings::setAutoUpdateEnabled(bool enable) { setFlag(&Flags::autoUpdateEnabled, enable, &GeneralSettings::autoUpdateEnabledChanged); }
void GeneralSettings::setConnectToLastLocation(bool enable) { setFlag(&Flags::connectToLastLocation, enable, &GeneralSettings::connectToLastLocationChanged); }
void GeneralSettings::setIpv6Enabled(bool enable) { setFlag(&Flags::ipv6Enabled, enable, &GeneralSettings::ipv6EnabledChanged); }
void GeneralSettings::setKillswitchEnabled(bool enable) { setFlag(&Flags::killswitchEnabled, enable, &GeneralSettings::killswitchEnabledChanged); }
void GeneralSettings::setShowNotifications(bool enable) { setFlag(&Flags::showNotifications, enable, &GeneralSettings::showNotificationsChanged); }
void GeneralSettings::setUseCustomDnsServerAddresses(bool enable) { setFlag(&Flags::useCustomDnsServerAddresses, enable, &GeneralSettings::useCustomDnsServerAddressesChanged); }

void GeneralSettings::setLanguageIndex(int index)
{
    // An index outside the table is ignored.
    if (index < 0 || index >= languageTable.size())
        return;
    setLanguage(languageTable.at(index).code);
}

void GeneralSettings::setTcpPortIndex(int index)
{
    // An out-of-range index, e.g. 20, is stored as 0.
    const int value = (index >= 0 && index < allTcpPorts().size()) ? index : 0;
    if (tcpIndex == value && index == value)
        return;
    tcpIndex = value;
    // The signal carries whether the index is non-zero, not the index; for TCP that tells a fixed
    // port from the automatic one.
    emit tcpPortIndexChanged(tcpIndex != 0);
}

void GeneralSettings::setUdpPortIndex(int index)
{
    // Clamped as for TCP, but for UDP every index, 0 included, is a fixed port.
    const int value = (index >= 0 && index < allUdpPorts().size()) ? index : 0;
    if (udpIndex == value && index == value)
        return;
    udpIndex = value;
    emit udpPortIndexChanged(udpIndex != 0);
}

void GeneralSettings::setThemeditorLastOpenedUrl(const QUrl& fileUrl)
{
    // Keeps the folder of the opened file, e.g. /data/themes/a.json gives /data/themes.
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(fileUrl.toLocalFile()).absolutePath());
    if (lastOpenedUrl == folder)
        return;
    lastOpenedUrl = folder;
    emit themeditorLastOpenedUrlChanged(lastOpenedUrl);
}

void GeneralSettings::setLayoutFlag(bool LayoutFlags::*flag, bool enable, void (GeneralSettings::*changed)(bool))
{
    if (layout.*flag == enable)
        return;
    layout.*flag = enable;
    emit(this->*changed)(enable);
    // Unlike setFlag, a change is written to the store at once.
    writeLayoutFlags();
}

void GeneralSettings::setDarkMode(bool enable) { setLayoutFlag(&LayoutFlags::darkMode, enable, &GeneralSettings::darkModeChanged); }
void GeneralSettings::setMenuInIconMode(bool enable) { setLayoutFlag(&LayoutFlags::menuInIconMode, enable, &GeneralSettings::menuInIconModeChanged); }
void GeneralSettings::setRememberMe(bool enable) { setLayoutFlag(&LayoutFlags::rememberMe, enable, &GeneralSettings::rememberMeChanged); }
void GeneralSettings::setServerListExpanded(bool enable) { setLayoutFlag(&LayoutFlags::serverListExpanded, enable, &GeneralSettings::serverListExpandedChanged); }
void GeneralSettings::setServerListVisibleInWideMode(bool enable) { setLayoutFlag(&LayoutFlags::serverListVisibleInWideMode, enable, &GeneralSettings::serverListVisibleInWideModeChanged); }
void GeneralSettings::setWideMode(bool enable) { setLayoutFlag(&LayoutFlags::wideMode, enable, &GeneralSettings::wideModeChanged); }
