/*
 * Tests GeneralSettings, StatusSettings and TextCipher against the native QSettings stores of
 * organization VPN, one per application name. init clears both stores before each function, so
 * every test starts from the defaults. The stored and store helpers reach the raw store directly:
 * they check the persisted form and plant corrupt or foreign values. forgedCipherText rebuilds the
 * cipher layout by hand, so a payload can pass the checksum and still be rejected later.
 * Translation files are empty placeholders under Environment::translationsPath().
 */
#include "adapters/protocol_support.h"
#include "base/deployment.h"
#include "base/env.h"
#include "base/network_protocol.h"
#include "base/text_cipher.h"
#include "message_capture.h"
#include "registry_fixture.h"
#include "settings/general_settings.h"
#include "settings/status_settings.h"
#include "test_environment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QVariant stored(const QString& key)
{
    // A fresh QSettings on the same native store that GeneralSettings writes, so tests see the raw
    // persisted form.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Orvanta")).value(key);
}

void store(const QString& key, const QVariant& value)
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Orvanta")).setValue(key, value);
}

Server server(const QString& name, const QString& ip)
{
    Server s;
    s.name = name;
    s.ip = ip;
    // The id is the address, and every server gets the same country code.
    s.id = ip;
    s.countryCode = QStringLiteral("DE");
    return s;
}

// A cipher text of the deployment's key around a payload of one's own, with a correct checksum:
// the layout of TextCipher::encryptToString().
QString forgedCipherText(char flags, const QByteArray& payload)
{
    // The deployment's key is the one TextCipher(Deployment::cipherKey()) uses, so the forged text
    // gets past the checksum check to the payload handling.
    const quint64 key = Deployment::cipherKey();
    QByteArray checksum;
    // QDataStream writes the 16-bit checksum as two bytes, big endian.
    QDataStream(&checksum, QIODevice::WriteOnly) << qChecksum(payload.constData(), uint(payload.size()));
    // The plain buffer is one filler byte, then the checksum, then the payload.
    QByteArray buffer = QByteArray(1, 'r') + checksum + payload;
    char last = 0;
    for (int i = 0; i < buffer.size(); ++i) {
        // Each byte is XORed with key byte i mod 8 and with the previous cipher byte. Changing one
        // cipher byte therefore also changes the next plain byte on decryption.
        buffer[i] = char(buffer.at(i) ^ char(key >> (8 * (i % 8))) ^ last);
        last = buffer.at(i);
    }
    // The header is version byte 3 and the flags with the checksum bit 2 forced on. The chained
    // buffer follows, and the whole is Base64.
    return QString::fromLatin1((QByteArray(1, char(3)) + char(flags | 2) + buffer).toBase64());
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

    TestEnvironment environment;

    void clearStores()
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Orvanta"));
        store.clear();
        // sync pushes the clearing to the native store before the next test's objects read it.
        store.sync();
        QSettings status(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Status"));
        status.clear();
        status.sync();
    }

    // Empty files are enough: the table only asks whether a translation exists.
    void provideTranslations(const QStringList& codes)
    {
        // Removing the folder first leaves files for exactly the given codes.
        QDir(Environment::translationsPath()).removeRecursively();
        QDir().mkpath(Environment::translationsPath());
        for (const QString& code : codes) {
            QFile file(Environment::translationsPath() + QLatin1Char('/') + Environment::translationFileName(code, true));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

private slots:
    void initTestCase()
    {
        // Provides the full set of codes; one test narrows it and then restores it.
        provideTranslations(QStringLiteral("id my es fr ph vn ru th jp cn").split(QLatin1Char(' ')));
        // No WireGuard driver on this machine: the driver check answers "unsupported".
        QVERIFY(!ProtocolSupportSet::instance().wireGuardSupported());
    }

    // Each test starts from empty stores, so reads show the defaults unless the test wrote first.
    void init() { clearStores(); }

    void cleanupTestCase() { QDir(Environment::translationsPath()).removeRecursively(); }

    void languageTableHasTheTranslationsThatExist()
    {
        provideTranslations({QStringLiteral("ru"), QStringLiteral("fr")});
        MessageCapture capture;
        GeneralSettings settings;
        // Only English and the languages that have a file are listed, in the table's order. Each
        // missing file is named in a warning.
        QCOMPARE(settings.languageList(), (QStringList{QStringLiteral("English"), QStringLiteral("Français"), QStringLiteral("Русский")}));
        QVERIFY(capture.messages(QtWarningMsg).contains(
            QStringLiteral("Settings: Translation file '%1/orvanta_th.qm' does not exist").arg(Environment::translationsPath())));
        QSignalSpy changed(&settings, &GeneralSettings::languageChanged);
        settings.setLanguageIndex(2);
        QCOMPARE(settings.language(), QStringLiteral("ru"));
        QCOMPARE(settings.languageIndex(), 2);
        // Index 3 lies beyond the three entries and is ignored. The language stays ru, and only
        // the first change emits a signal.
        settings.setLanguageIndex(3);
        QCOMPARE(settings.language(), QStringLiteral("ru"));
        QCOMPARE(changed.count(), 1);
        // The full set is restored for the functions that follow.
        provideTranslations(QStringLiteral("id my es fr ph vn ru th jp cn").split(QLatin1Char(' ')));
    }

    void cipherRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("password") << "s3cret pa$$word";
        QTest::newRow("unicode") << "пароль 密码";
        QTest::newRow("long, compresses") << QString(500, QLatin1Char('a'));
        QTest::newRow("empty") << "";
    }

    void cipherRoundTrip()
    {
        QFETCH(QString, text);
        TextCipher cipher(Deployment::cipherKey());
        // Both encryptions of the same text must decrypt. The output is non-empty even for empty
        // input.
        const QString first = cipher.encryptToString(text);
        const QString second = cipher.encryptToString(text);
        QVERIFY(!first.isEmpty());
        QCOMPARE(cipher.decryptToString(first), text);
        QCOMPARE(cipher.decryptToString(second), text);
        QCOMPARE(cipher.lastError(), TextCipher::NoError);
        // The plain text must not show through, except for the empty text, which every string
        // contains.
        QVERIFY(!first.contains(text) || text.isEmpty());
    }

    void cipherByteLayout()
    {
        // With this key, byte n of the key is n, so the key byte for buffer position k is k
        // itself. The buffer here is six bytes, below eight, so no wrap occurs.
        TextCipher cipher(0x0706050403020100ULL);
        const QByteArray bytes = QByteArray::fromBase64(cipher.encryptToString(QStringLiteral("abc")).toLatin1());
        // The layout is version, flags, one random byte, a two-byte CRC and the three payload
        // bytes.
        QCOMPARE(bytes.size(), 2 + 1 + 2 + 3);
        QCOMPARE(int(bytes.at(0)), 3);
        QCOMPARE(int(bytes.at(1)), 2); // checksum, not compressed (it would grow)
        // Undo the chain by hand: random byte, CRC (big endian), payload.
        QByteArray plain;
        char last = 0;
        for (int i = 2; i < bytes.size(); ++i) {
            // XOR with the key byte and the previous cipher byte gives each plain byte back.
            // plain.at(0) is the random byte and is not checked.
            plain.append(char(bytes.at(i) ^ char(i - 2) ^ last));
            last = bytes.at(i);
        }
        const quint16 crc = qChecksum("abc", 3);
        QCOMPARE(quint8(plain.at(1)), quint8(crc >> 8));
        QCOMPARE(quint8(plain.at(2)), quint8(crc & 0xFF));
        QCOMPARE(plain.mid(3), QByteArray("abc"));
    }

    void cipherRefusesForeignTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("error");
        TextCipher cipher(Deployment::cipherKey());
        QString changed = cipher.encryptToString(QStringLiteral("password"));
        // Changing one Base64 character alters a cipher byte, which the checksum catches.
        changed[6] = changed.at(6) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        QTest::newRow("one character changed") << changed << int(TextCipher::IntegrityFailed);
        QTest::newRow("other key") << TextCipher(42).encryptToString(QStringLiteral("password")) << int(TextCipher::IntegrityFailed);
        QTest::newRow("plain text") << "password" << int(TextCipher::UnknownVersion);
        // A header with no body, and an empty string, both decrypt to nothing without setting an
        // error code.
        QTest::newRow("too short") << "AwI=" << int(TextCipher::NoError);
        QTest::newRow("nothing") << "" << int(TextCipher::NoError);
        // Found by fuzzing (tests/fuzz/corpus/text_cipher/regression-compressed-size-claim): a few
        // bytes made the decompression reserve up to 2 GB.
        QTest::newRow("compressed size beyond deflate's ratio")
            << forgedCipherText(1, QByteArray::fromHex("7f000000") + QByteArray(8, 'x')) << int(TextCipher::IntegrityFailed);
    }

    void cipherRefusesForeignTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, error);
        TextCipher cipher(Deployment::cipherKey());
        // An earlier call failed otherwise: its code must not stay.
        cipher.decryptToString(error == TextCipher::UnknownVersion ? TextCipher(42).encryptToString(QStringLiteral("x")) : QStringLiteral("password"));
        // The capture starts after the priming call, so the priming warning is not counted.
        MessageCapture capture;
        QCOMPARE(cipher.decryptToString(text), QString());
        // Rows that expect NoError show that the earlier code was cleared.
        QCOMPARE(int(cipher.lastError()), error);
        if (error == TextCipher::UnknownVersion)
            QCOMPARE(capture.messages(QtWarningMsg), QStringList{QStringLiteral("Invalid version or not a cyphertext.")});
    }

    void cipherWithoutKey()
    {
        // A default-constructed cipher has no key, so encryption yields an empty string and a
        // warning.
        TextCipher cipher;
        MessageCapture capture;
        QCOMPARE(cipher.encryptToString(QStringLiteral("x")), QString());
        QCOMPARE(cipher.lastError(), TextCipher::NoKeySet);
        QCOMPARE(capture.messages(QtWarningMsg), QStringList{QStringLiteral("No key set.")});
    }

    void freshStoreHasDefaults()
    {
        GeneralSettings settings;
        QVERIFY(!settings.initialSetupCompleted());
        // A fresh store gives UDP and its first port, 88. The TCP list starts with a 0 entry.
        QCOMPARE(settings.networkProtocol(), int(NetworkProtocol::OpenVpnUdp));
        QVERIFY(settings.allowAccessToLocalDevices());
        QVERIFY(settings.killswitchEnabled());
        QVERIFY(!settings.connectToLastLocation());
        QVERIFY(!settings.darkMode());
        QVERIFY(settings.rememberMe());
        QCOMPARE(settings.languageList().first(), QStringLiteral("English"));
        QCOMPARE(settings.allowedTcpPortsList().first(), QStringLiteral("0"));
        QCOMPARE(settings.allowedUdpPortsList(), (QStringList{"88", "123", "443", "1194", "1289"}));
        QCOMPARE(settings.portText(), QStringLiteral("88"));

        // resetToDefaults differs from an empty store: it turns dark mode on and marks the initial
        // setup as done.
        settings.resetToDefaults();
        QVERIFY(settings.darkMode());
        QVERIFY(settings.initialSetupCompleted());
    }

    void roundTripThroughTheStore()
    {
        {
            // This object goes out of scope after saving, so the second one reads only what
            // reached the store.
            GeneralSettings settings;
            settings.setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
            settings.setTcpPortIndex(7);
            settings.setKillswitchEnabled(false);
            settings.setAllowAccessToLocalDevices(false);
            settings.setStartMinimized(StartMinimized::InSystemTray);
            settings.setUserName(QStringLiteral("  alice   smith "));
            settings.setPassword(QStringLiteral(" pass  word "));
            settings.setIpv6Enabled(true);
            settings.setUseCustomDnsServerAddresses(QStringList{QStringLiteral("192.0.2.53"), QStringLiteral("bogus"), QStringLiteral("2001:db8::53")});
            settings.setUseCustomDnsServerAddresses(true);
            settings.saveCurrentServerId(QStringLiteral("nl-ams.vpn.example"));
            settings.setWideMode(true);
            settings.setAutomaticProtocol(true);
            // Learnt, not chosen: stored without a save.
            settings.setLastWorkingProtocol(NetworkProtocol::Stealth);
            settings.saveGeneralSettings();
        }
        GeneralSettings settings;
        // The automatic choice leaves the transport's key as older versions read it.
        QCOMPARE(settings.networkProtocol(), int(NetworkProtocol::OpenVpnTcp));
        QCOMPARE(stored(QStringLiteral("Settings/networkProtocol")).toInt(), int(NetworkProtocol::OpenVpnTcp));
        QVERIFY(settings.automaticProtocol());
        QCOMPARE(settings.lastWorkingProtocol(), int(NetworkProtocol::Stealth));
        QCOMPARE(settings.tcpPortIndex(), 7);
        // TCP index 7 maps to port 1194.
        QCOMPARE(settings.port(), quint16(1194));
        QVERIFY(!settings.killswitchEnabled());
        QVERIFY(!settings.allowAccessToLocalDevices());
        QCOMPARE(settings.startMinimized(), StartMinimized::InSystemTray);
        QCOMPARE(settings.userName(), QStringLiteral("alice smith"));
        // A password keeps every blank as typed; a user name is trimmed and collapsed.
        QCOMPARE(settings.password(), QStringLiteral(" pass  word "));
        // IPv6 was enabled and saved, yet it reads back off.
        QVERIFY(!settings.ipv6Enabled());
        // The invalid address is dropped on reading, leaving the two valid ones in order.
        QCOMPARE(settings.userDnsSettings().addresses(), (QStringList{QStringLiteral("192.0.2.53"), QStringLiteral("2001:db8::53")}));
        QCOMPARE(settings.currentServerId(), QStringLiteral("nl-ams.vpn.example"));
        QVERIFY(settings.wideMode());
        QVERIFY(settings.initialSetupCompleted());

        // The password is stored encrypted, so the raw value holds no part of it.
        QVERIFY(!stored(QStringLiteral("Settings/password")).toString().contains(QStringLiteral("pass")));

        // A stored protocol outside the known values reads back as -1.
        store(QStringLiteral("Settings/lastWorkingProtocol"), 9);
        QCOMPARE(GeneralSettings().lastWorkingProtocol(), -1);
    }

    void unchangedSecretsAreNotRewritten()
    {
        GeneralSettings settings;
        settings.setUserName(QStringLiteral("alice"));
        settings.setPassword(QStringLiteral("secret"));
        settings.saveGeneralSettings();
        const QString cipherText = stored(QStringLiteral("Settings/password")).toString();
        // Each encryption starts with a random byte, so an equal cipher text after the second save
        // shows the password was not written again.
        settings.saveGeneralSettings();
        QCOMPARE(stored(QStringLiteral("Settings/password")).toString(), cipherText);
        settings.setPassword(QStringLiteral("other"));
        settings.saveGeneralSettings();
        QVERIFY(stored(QStringLiteral("Settings/password")).toString() != cipherText);
    }

    void readingCorrectsStoredValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        // Stored 3 becomes 0 because initTestCase found no driver for that protocol. Unknown or
        // negative transports fall back to 0, while 2 is kept.
        QTest::newRow("wireguard without driver") << "networkProtocol" << QVariant(3) << "networkProtocol" << QVariant(0);
        QTest::newRow("stealth kept") << "networkProtocol" << QVariant(2) << "networkProtocol" << QVariant(2);
        QTest::newRow("unknown transport") << "networkProtocol" << QVariant(7) << "networkProtocol" << QVariant(0);
        QTest::newRow("negative transport") << "networkProtocol" << QVariant(-2) << "networkProtocol" << QVariant(0);
        // Port indexes out of range read as 0, and a password that is not in cipher form reads as
        // empty.
        QTest::newRow("tcp index out of range") << "tcpPortIndex" << QVariant(12) << "tcpPortIndex" << QVariant(0);
        QTest::newRow("udp index negative") << "udpPortIndex" << QVariant(-1) << "udpPortIndex" << QVariant(0);
        QTest::newRow("password in clear text") << "password" << QVariant("secret") << "password" << QVariant("");
        QTest::newRow("no valid custom dns") << "customDnsServerAddresses" << QVariant(QStringList{"bogus"}) << "useCustomDnsServerAddresses" << QVariant(false);
        QTest::newRow("ipv6 is never read") << "ipv6Enabled" << QVariant(true) << "ipv6Enabled" << QVariant(false);
    }

    void readingCorrectsStoredValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        // The custom DNS flag is stored as true first, so the DNS row shows the flag being dropped
        // when no stored address is valid.
        store(QStringLiteral("Settings/useCustomDnsServerAddresses"), true);
        store(QStringLiteral("Settings/") + key, value);
        MessageCapture capture;
        GeneralSettings settings;
        // The value is read through the meta-object, so each name must be a property. The capture
        // takes the warnings about corrected values.
        QCOMPARE(settings.property(qPrintable(property)), expected);
    }

    void storedServerChoice_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("country") << "SE" << "SE";
        QTest::newRow("address") << "192.0.2.7" << "192.0.2.7";
        QTest::newRow("host name") << "se-sto.vpn.example" << "se-sto.vpn.example";
        // A country code, an address or a host name is kept. A value with blanks or a slash reads
        // as empty.
        QTest::newRow("blanks") << "my server" << "";
        QTest::newRow("slash") << "a/b" << "";
    }

    void storedServerChoice()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        store(QStringLiteral("Settings/currentServerId"), value);
        QCOMPARE(GeneralSettings().currentServerId(), expected);
    }

    void settersAndSignals()
    {
        GeneralSettings settings;
        QSignalSpy tcp(&settings, &GeneralSettings::tcpPortIndexChanged);
        settings.setTcpPortIndex(3);
        // Setting the same index again emits nothing. Setting 99 emits a second time, with false
        // as the argument.
        settings.setTcpPortIndex(3);
        settings.setTcpPortIndex(99);
        QCOMPARE(tcp.count(), 2);
        QCOMPARE(tcp.at(0).first().toBool(), true);
        QCOMPARE(tcp.at(1).first().toBool(), false);
        // The automatic-port flag matches whether the protocol is TCP.
        QVERIFY(settings.isAutomaticPort() == (settings.networkProtocol() == NetworkProtocol::OpenVpnTcp));

        QSignalSpy language(&settings, &GeneralSettings::languageChanged);
        settings.setLanguageIndex(0);
        // Index 99 is ignored, so the language stays en. Index 0 may already be current, so at
        // most one signal is allowed.
        settings.setLanguageIndex(99);
        QCOMPARE(settings.language(), QStringLiteral("en"));
        QVERIFY(language.count() <= 1);

        QSignalSpy dark(&settings, &GeneralSettings::darkModeChanged);
        settings.setDarkMode(true);
        settings.setDarkMode(true);
        QCOMPARE(dark.count(), 1);
        // Dark mode is written to the store at once, without saveGeneralSettings.
        QCOMPARE(stored(QStringLiteral("Settings/darkMode")).toBool(), true);

        settings.setNetworkProtocol(NetworkProtocol::Stealth);
        // Stealth uses port 443, and the next protocol has the fixed port text 55888.
        QCOMPARE(settings.port(), quint16(443));
        settings.setNetworkProtocol(NetworkProtocol::WireGuard);
        QCOMPARE(settings.portText(), QStringLiteral("55888"));
        settings.setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
        settings.setTcpPortIndex(0);
        // TCP index 0 stands for automatic and shows as auto. The eleven real ports do not include
        // it.
        QCOMPARE(settings.portText(), QStringLiteral("auto"));
        QCOMPARE(settings.tcpPorts().size(), 11);
        QVERIFY(!settings.tcpPorts().contains(0));

        settings.setUserName(QStringLiteral(" "));
        settings.setPassword(QStringLiteral("x"));
        // A blank user name trims to empty, so vaildCredentials is false.
        QVERIFY(!settings.vaildCredentials());
    }

    void favoritesAndRecentServers()
    {
        GeneralSettings settings;
        settings.setFavorite(QStringLiteral("a"), true);
        settings.setFavorite(QStringLiteral("b"), true);
        settings.setFavorite(QStringLiteral("a"), true);
        settings.setFavorite(QStringLiteral("b"), false);
        // Duplicates are ignored, removal works, and favorites reach the store without a save.
        QCOMPARE(stored(QStringLiteral("Settings/favorites")).toStringList(), QStringList{QStringLiteral("a")});

        Servers servers;
        for (int i = 1; i <= 5; ++i)
            servers.append(server(QStringLiteral("s%1").arg(i), QStringLiteral("192.0.2.%1").arg(i)));
        settings.saveRecentServers(servers);
        // Only the last three servers are kept, stored by name.
        QCOMPARE(stored(QStringLiteral("Settings/recentServers")).toStringList(), (QStringList{"s3", "s4", "s5"}));
        // Lookup keeps the stored order and drops names missing from the given list. s4 is not
        // offered, so the result is s3 and s5.
        const Servers recent = settings.recentServers({servers.at(4), servers.at(0), servers.at(2)});
        QCOMPARE(recent.size(), 2);
        QCOMPARE(recent.at(0).name, QStringLiteral("s3"));
        QCOMPARE(recent.at(1).name, QStringLiteral("s5"));

        // A server is stored under the name of the first server with its address, and a host
        // name under itself.
        const Servers shared{server(QStringLiteral("first"), QStringLiteral("192.0.2.9")), server(QStringLiteral("second"), QStringLiteral("192.0.2.9")),
                             server(QStringLiteral("c"), QStringLiteral("nl.example"))};
        store(QStringLiteral("Settings/recentServers"), QStringList{QStringLiteral("second"), QStringLiteral("nl.example"), QStringLiteral("first")});
        // second matches nothing because its address is stored under first. nl.example finds c and
        // first finds itself, both in stored order.
        const Servers found = settings.recentServers(shared);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).name, QStringLiteral("c"));
        QCOMPARE(found.at(1).name, QStringLiteral("first"));
    }

    void clearCredentialsForgetsTheUser()
    {
        GeneralSettings settings;
        settings.setUserName(QStringLiteral("alice"));
        settings.setPassword(QStringLiteral("secret"));
        settings.saveGeneralSettings();
        settings.clearCredentials();
        // Clearing turns rememberMe off and empties the user name at once.
        QVERIFY(!settings.rememberMe());
        QCOMPARE(settings.userName(), QString());
        // Signing out forgets the stored secrets too: the next start knows no user.
        GeneralSettings next;
        QCOMPARE(next.userName(), QString());
        QCOMPARE(next.password(), QString());
        QVERIFY(!next.vaildCredentials());
    }

    void exportLeavesOutTheCredentials()
    {
        GeneralSettings settings;
        settings.setUserName(QStringLiteral("alice"));
        settings.setPassword(QStringLiteral("hunter2"));
        settings.setKillswitchEnabled(false);
        settings.saveGeneralSettings();
        settings.setFavorite(QStringLiteral("de1"), true);

        const QString path = environment.root() + QStringLiteral("/export.ini");
        QVERIFY(settings.exportSettings(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The export is INI text with the killswitch and favorites values. It contains no user
        // name or password key, and no password value.
        QVERIFY(text.contains(QStringLiteral("killswitchEnabled=false\n")));
        QVERIFY(text.contains(QStringLiteral("favorites=de1\n")));
        QVERIFY(!text.contains(QStringLiteral("userName")));
        QVERIFY(!text.contains(QStringLiteral("password")));
        QVERIFY(!text.contains(QStringLiteral("hunter2")));
        // A directory path cannot be used as an export target.
        QVERIFY(!settings.exportSettings(environment.root()));
    }

    void protectionState()
    {
        {
            StatusSettings status;
            // The constructor names the object, and a fresh store reads as not activated.
            QCOMPARE(status.objectName(), QStringLiteral("StatusSettings"));
            QVERIFY(!status.dnsActivated());
            // Setting false on a fresh object writes nothing to the Status store.
            status.setKillswitchActivated(false);
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Status"));
            QVERIFY(store.allKeys().isEmpty());
            status.setDnsActivated(true);
            status.setKillswitchActivated(true);
        }
        StatusSettings status;
        // A new object reads back both flags that the previous object stored.
        QVERIFY(status.dnsActivated());
        QVERIFY(status.killswitchActivated());
        status.clear();
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Status"));
        QVERIFY(store.allKeys().isEmpty());
        // clear empties the store but leaves the object's own flag set.
        QVERIFY(status.dnsActivated());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
