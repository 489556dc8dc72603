/*
 * Unit tests that drive the OpenVPN client and its stunnel helper from outside. They cover the
 * generated configuration text, the refusal of server addresses, DNS entries and credentials that
 * carry extra directives, the privacy of the written file, and the management-interface
 * conversation. ManagedOpenVpnClient opens up protected members so a test can set states and mark
 * the start command as sent. Conversation then emits the service's "started" report with this
 * process's pid and connects a socket as OpenVPN's side, recording every byte the client writes
 * back. Signal spies, MessageCapture and the QTRY macros check results that arrive through the
 * event loop.
 */
#include "base/application_paths.h"
#include "message_capture.h"
#include "service/service_controller.h"
#include "test_environment.h"
#include "vpn/openvpn_client.h"
#include "vpn/stunnel.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Reaches the management server the way OpenVPN does, without OpenVPN.
class ManagedOpenVpnClient : public OpenVpnClient
{
public:
    using OpenVpnClient::OpenVpnClient;
    using VpnClient::setState;
    using VpnClient::startCommunicationServer;
    // Sets the interval of the client's transitionLineTimer; watchdogEndsAWaitingAttempt lowers it
    // from the default 20000 ms to 200 ms before opening, so the watchdog fires within the test's
    // wait.
    void setWatchdogInterval(int milliseconds) { transitionLineTimer.setInterval(milliseconds); }
    // Reads the interval back so a test can check the 20000 ms default before changing it.
    int watchdogInterval() const { return transitionLineTimer.interval(); }
    // The start command went out.
    void startRun() { vpnProcess.startCommand(QStringLiteral("start: \"openvpn\"")); }
};

// Builds the settings most tests share: a host name server on port 1194 and fixed credentials. The
// password is p, a, backslash, quote, s, s, so the escaping on the management interface becomes
// visible: it must go out as pa\\\"ss inside double quotes.
VpnConnectionSettings settingsFor(NetworkProtocol::Value protocol)
{
    VpnConnectionSettings settings;
    settings.protocol = protocol;
    settings.serverAddress = QStringLiteral("nl1.vpn.example");
    settings.port = 1194;
    settings.userName = QStringLiteral("alice");
    settings.password = QStringLiteral("pa\\\"ss");
    settings.vpnDns = DnsSettings(QStringLiteral("172.16.0.1"));
    return settings;
}

// Cuts out the lines the client inserts after the marker line and before the tls-crypt key. The
// caller first rewrites a "compress lz4-v2" line into the marker, so the same cut works for both
// template variants.
QString additionalBlock(const QString& config)
{
    // The marker "data-ciphers AES-256-GCM" is 24 characters; with its line end and the empty line
    // after it (4 more) the block starts 28 characters past the marker's start.
    const int start = config.indexOf(QStringLiteral("data-ciphers AES-256-GCM\r\n\r\n")) + 28;
    // Up to the line end of the marker line and the empty line before the key.
    return config.mid(start, config.indexOf(QStringLiteral("\r\n\r\n<tls-crypt>")) - start);
}

} // namespace

// Test cases run in declaration order under QTEST_GUILESS_MAIN; each builds its own client, so no
// client state carries from one case to the next.
class TestOpenVpnClient : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Tests emit this controller's processOutput to play the service reporting a run, in the form
    // "started:<pid>,<error>,openvpn".
    ServiceController controller{false};

    // A client whose management server has OpenVPN's side connected.
    struct Conversation
    {
        // Kept as a member so its management server lives as long as the socket talking to it.
        ManagedOpenVpnClient client;
        // OpenVPN's side of the management connection; it must come from this process, whose pid
        // the fake "started" report names.
        QTcpSocket peer;
        // Everything the client wrote to the peer, appended in arrival order; tests compare it
        // whole or check how it ends.
        QByteArray received;

        // The order matters: settings first, then the management server (its port is needed to
        // connect), then the start command and the service's report naming this pid, and only then
        // the connection, so the client counts it as the tunnel program's. Returns false if the
        // server can't start or the connection isn't made within 5 s.
        bool open(const VpnConnectionSettings& settings)
        {
            client.setConnectionSettings(settings);
            if (!client.startCommunicationServer())
                return false;
            // The service reports the run under this test's pid: the test plays OpenVPN's side.
            client.startRun();
            // Error field 0 marks a start that succeeded; refusedStartEndsTheAttempt sends 5 here
            // to get the failure path.
            emit ServiceController::instance()->processOutput(QStringLiteral("started:%1,0,openvpn").arg(QCoreApplication::applicationPid()));
            peer.connectToHost(QStringLiteral("127.0.0.1"), client.managementPort());
            // The lambda captures this, so a Conversation must stay where it was built while the
            // connection is open.
            QObject::connect(&peer, &QTcpSocket::readyRead, [this] { received += peer.readAll(); });
            return peer.waitForConnected(5000);
        }
        // Writes the bytes as given with no line end added, so callers supply their own "\r\n" and
        // can split one line across two calls.
        void say(const QByteArray& lines)
        {
            peer.write(lines);
            peer.flush();
        }
    };

private slots:
    // Expected inserted block per protocol and DNS choice. Every case starts with base. UDP adds
    // the replay lines. With IPv6 off, the three noIpv6 pull-filters are added. A valid user DNS
    // list filters out the pushed DNS options and adds its own entries. Stealth points the remote
    // at the local stunnel end.
    void configurationText_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<QStringList>("userDns");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("remote");
        // Lines every configuration carries, in this order, each ending in CRLF.
        const QString base = QStringLiteral("verb 3\r\nregister-dns\r\ndhcp-renew\r\nblock-outside-dns\r\n");
        const QString noIpv6 = QStringLiteral("pull-filter ignore ifconfig-ipv6\r\npull-filter ignore route-ipv6\r\npull-filter ignore 'redirect-gateway ipv6'\r\n");
        QTest::newRow("udp, ipv6, no user dns") << int(NetworkProtocol::OpenVpnUdp) << true << QStringList()
                                                << base + QStringLiteral("mute-replay-warnings\r\nreplay-window 256\r\n")
                                                << "remote nl1.vpn.example 1194 udp";
        QTest::newRow("tcp without ipv6") << int(NetworkProtocol::OpenVpnTcp) << false << QStringList() << base + noIpv6
                                          << "remote nl1.vpn.example 1194 tcp";
        QTest::newRow("user dns") << int(NetworkProtocol::OpenVpnTcp) << true << QStringList{"192.0.2.53", "2001:db8::53"}
                                  << base + QStringLiteral("pull-filter ignore 'dhcp-option DNS'\r\npull-filter ignore 'dhcp-option DNS6'\r\n"
                                                           "dhcp-option DNS 192.0.2.53\r\ndhcp-option DNS 2001:db8::53\r\n")
                                  << "remote nl1.vpn.example 1194 tcp";
        // One unusable entry leaves the whole user list out, good address included: the block is
        // base alone.
        QTest::newRow("user dns with one bad address") << int(NetworkProtocol::OpenVpnTcp) << true << QStringList{"192.0.2.53", "bogus"} << base
                                                       << "remote nl1.vpn.example 1194 tcp";
        QTest::newRow("stealth") << int(NetworkProtocol::Stealth) << true << QStringList() << base << "remote 127.0.0.1 1194 tcp";
        // The next three rows carry a line break, shell text or an IPv6 zone followed by CRLF;
        // each, like the bogus row, yields base only.
        QTest::newRow("user dns with a directive") << int(NetworkProtocol::OpenVpnTcp) << true << QStringList{"8.8.8.8\nup /bin/sh"} << base
                                                   << "remote nl1.vpn.example 1194 tcp";
        QTest::newRow("user dns with a command") << int(NetworkProtocol::OpenVpnTcp) << true << QStringList{"8.8.8.8 & calc"} << base
                                                 << "remote nl1.vpn.example 1194 tcp";
        QTest::newRow("user dns, ipv6 zone") << int(NetworkProtocol::OpenVpnTcp) << true << QStringList{"fe80::1%x\r\nup /bin/sh"} << base
                                             << "remote nl1.vpn.example 1194 tcp";
    }

    // Loads the real template from configTemplatePath, lets processConfigText rewrite it in place,
    // then checks the remote line, the inserted block, the key and certificate sections and the
    // line endings.
    void configurationText()
    {
        QFETCH(int, protocol);
        QFETCH(bool, ipv6);
        QFETCH(QStringList, userDns);
        QFETCH(QString, block);
        QFETCH(QString, remote);
        ManagedOpenVpnClient client;
        VpnConnectionSettings settings = settingsFor(NetworkProtocol::Value(protocol));
        settings.ipv6Enabled = ipv6;
        settings.userDns = DnsSettings(userDns, false);
        client.setConnectionSettings(settings);
        QFile resource(client.configTemplatePath());
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(resource.readAll());
        // The text is changed in place; every check below reads the rewritten string.
        client.processConfigText(text);

        QVERIFY(text.contains(remote + QStringLiteral("\r\n")));
        // No SERVER placeholder may survive the rewrite.
        QVERIFY(!text.contains(QLatin1Char('<') + QStringLiteral("SERVER>")));
        // replace also changes text itself, so the checks after this one see the marker line
        // instead of any compress line.
        QCOMPARE(additionalBlock(text.replace(QStringLiteral("compress lz4-v2"), QStringLiteral("data-ciphers AES-256-GCM"))), block);
        QVERIFY(text.contains(QStringLiteral("-----BEGIN OpenVPN Static key V1-----\r\n")));
        QVERIFY(text.contains(QStringLiteral("<ca>\r\n-----BEGIN CERTIFICATE-----\r\n")));
        // Every line feed must belong to a CRLF pair; a bare "\n" from a setting would make the
        // two counts differ.
        QCOMPARE(text.count(QStringLiteral("\r\n")), text.count(QLatin1Char('\n')));
        // A management directive is present for the plain OpenVPN protocols and absent for
        // Stealth.
        QCOMPARE(text.contains(QStringLiteral("management 127.0.0.1")), protocol != NetworkProtocol::Stealth);
    }

    // Shows the replacement order: SERVER is replaced before PORT, so a PORT placeholder carried
    // in by the address is expanded too. "remote <SERVER> <PORT>" becomes "remote host<PORT>
    // <PORT>", then "remote host1194 1194".
    void placeholdersAreReplacedInOrder()
    {
        ManagedOpenVpnClient client;
        VpnConnectionSettings settings = settingsFor(NetworkProtocol::OpenVpnUdp);
        settings.serverAddress = QStringLiteral("host<PORT>");
        client.setConnectionSettings(settings);
        QString text = QStringLiteral("remote <SERVER> <PORT> <PROTOCOL>\r\n<ADDITIONAL_DATA>");
        client.processConfigText(text);
        QVERIFY(text.startsWith(QStringLiteral("remote host1194 1194 udp\r\n")));
    }

    // Server addresses connectToServer must refuse. The empty one has its own message; every other
    // one gets the generic invalid-address text.
    void unusableServerAddressesEndTheAttempt_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << "" << "OpenVPN server is empty!";
        QTest::newRow("line break") << "nl1.vpn.example\nscript-security 3" << "The VPN server address is not valid";
        QTest::newRow("blank") << "nl1 vpn" << "The VPN server address is not valid";
        QTest::newRow("quote") << "nl1\".example" << "The VPN server address is not valid";
        QTest::newRow("placeholder") << "<PORT>" << "The VPN server address is not valid";
        const QString invalid = QStringLiteral("The VPN server address is not valid");
        QTest::newRow("address, then directives") << "1.2.3.4\nscript-security 2\nup /bin/sh" << invalid;
        QTest::newRow("final line break") << "nl1.vpn.example\n" << invalid;
        QTest::newRow("address with final line break") << "1.2.3.4\n" << invalid;
        QTest::newRow("carriage return") << "nl1.vpn.example\rup /bin/sh" << invalid;
        QTest::newRow("leading blank") << " 1.2.3.4" << invalid;
        QTest::newRow("option") << "--up" << invalid;
        QTest::newRow("ipv6 zone with a directive") << "fe80::1%eth0\nup /bin/sh" << invalid;
        // 130 times "a." plus "example" is 267 characters, refused as too long although made only
        // of host name characters.
        QTest::newRow("over-long") << QString(QStringLiteral("a.")).repeated(130) + QStringLiteral("example") << invalid;
        QTest::newRow("single quote") << "nl1'.example" << invalid;
    }

    // A refused address must end the attempt in Error, report the text as the second signal
    // argument, log it as critical with the class prefix, and leave configFilePath empty.
    void unusableServerAddressesEndTheAttempt()
    {
        QFETCH(QString, address);
        QFETCH(QString, error);
        ManagedOpenVpnClient client;
        VpnConnectionSettings settings = settingsFor(NetworkProtocol::OpenVpnUdp);
        settings.serverAddress = address;
        client.setConnectionSettings(settings);
        QSignalSpy state(&client, &VpnClient::connectionStateChanged);
        MessageCapture capture;
        QVERIFY(!client.connectToServer());
        QCOMPARE(client.state(), ConnectionState::Error);
        QCOMPARE(state.last().at(1).toString(), error);
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("OpenVpnClient: ") + error));
        // Refused before any configuration was written.
        QCOMPARE(client.configFilePath(), QString());
    }

    // The configuration holds the tunnel's key: a file of its own in the user's own folder,
    // readable by the owner only, gone with the run.
    void configurationIsPrivate()
    {
        // prepareConfigFile writes the file; the test then checks its folder is runFilesPath and
        // that no group or other permission bit is set, on the file or on the folder.
        ManagedOpenVpnClient client;
        client.setConnectionSettings(settingsFor(NetworkProtocol::OpenVpnUdp));
        QVERIFY(client.prepareConfigFile());
        const QFileInfo file(client.configFilePath());
        QCOMPARE(file.absolutePath(), QFileInfo(ApplicationPaths::runFilesPath()).absoluteFilePath());
        // Mask of every group and other bit; ANDed with the real permissions it must leave
        // nothing.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(file.permissions() & others, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(file.absolutePath()).permissions() & others, QFileDevice::Permissions());
    }

    // Hosts for Stunnel::start that carry a line break followed by stunnel sections or options, a
    // blank, nothing at all, or a leading dash.
    void unusableStealthHostsWriteNoConfiguration_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("host, then a section") << "ch1.vpn.example:443\n[shell]\nexec = /bin/sh";
        QTest::newRow("address, then an option") << "1.2.3.4\nforeground = no";
        QTest::newRow("blank") << "ch1 example";
        QTest::newRow("empty") << "";
        QTest::newRow("option") << "-fd";
    }

    // Removes any earlier file first, so the exists check below reflects only this refused start.
    void unusableStealthHostsWriteNoConfiguration()
    {
        QFETCH(QString, host);
        QFile::remove(Stunnel::configFilePath());
        Stunnel stunnel;
        QSignalSpy started(&stunnel, &Stunnel::started);
        MessageCapture capture;
        QVERIFY(!stunnel.start(host));
        QVERIFY(!QFile::exists(Stunnel::configFilePath()));
        QVERIFY(!stunnel.isRunning());
        QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("Stunnel: Refused a server address that is no host name or IP address")));
    }

    // The static check accepts IPv4, IPv6 and dashed host names, and refuses a name that begins
    // with a dash.
    void acceptedServerAddresses()
    {
        QVERIFY(VpnClient::isUsableServerAddress(QStringLiteral("10.201.1.2")));
        QVERIFY(VpnClient::isUsableServerAddress(QStringLiteral("fd00::2")));
        QVERIFY(VpnClient::isUsableServerAddress(QStringLiteral("nl-ams-01.vpn.example")));
        QVERIFY(!VpnClient::isUsableServerAddress(QStringLiteral("-bad.example")));
    }

    // A start the service refuses ends the attempt with a text, instead of Connecting for ever.
    void refusedStartEndsTheAttempt()
    {
        // A nonzero error field in the service's report must move a Connecting client to Error
        // with one state change, its fourth argument naming the error code.
        ManagedOpenVpnClient client;
        client.setConnectionSettings(settingsFor(NetworkProtocol::OpenVpnUdp));
        // Set before the spy is made, so the spy counts only the change to Error.
        client.setState(ConnectionState::Connecting, QString(), false);
        client.startRun();
        QSignalSpy states(&client, &VpnClient::connectionStateChanged);
        // Pid 0 and error 5: the service reports it could not start the run.
        emit controller.processOutput(QStringLiteral("started:0,5,openvpn"));
        QCOMPARE(client.state(), ConnectionState::Error);
        QCOMPARE(states.count(), 1);
        QVERIFY(states.first().at(3).toString().contains(QLatin1String("could not be started (error 5)")));
    }

    // The test environment has no OpenVPN executable, so connectToServer fails before any run is
    // started; the path checked is the per-architecture location under openvpn/<arch>/bin.
    void missingProgramEndsTheAttempt()
    {
        ManagedOpenVpnClient client;
        client.setConnectionSettings(settingsFor(NetworkProtocol::OpenVpnTcp));
        MessageCapture capture;
        QVERIFY(!client.connectToServer());
        QCOMPARE(client.state(), ConnectionState::Error);
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("OpenVpnClient: OpenVPN executable '%1' does not exists").arg(client.executablePath())));
        QVERIFY(client.executablePath().endsWith(QStringLiteral("/openvpn/%1/bin/openvpn").arg(QSysInfo::currentCpuArchitecture())));
    }

    // A local process that reaches the management port before OpenVPN gets nothing: no user name,
    // no password. The program the service started for the run (a shell here) gets them.
    void credentialsGoOnlyToTheTunnelProgram()
    {
        // An intruder socket connects first and asks for credentials just as OpenVPN would. A bash
        // process then connects, asks the same, and is named by the service's report. The intruder
        // must be disconnected having received nothing, the shell must receive the full command
        // sequence, and exactly one dropped connection is logged.
        ManagedOpenVpnClient client;
        client.setConnectionSettings(settingsFor(NetworkProtocol::OpenVpnUdp));
        QVERIFY(client.startCommunicationServer());
        const QByteArray asking = ">INFO:OpenVPN Management Interface Version 5 -- type 'help' for more info\n"
                                  ">PASSWORD:Need 'Auth' username/password\n";
        QTcpSocket intruder;
        QByteArray stolen;
        QObject::connect(&intruder, &QTcpSocket::readyRead, [&] { stolen += intruder.readAll(); });
        intruder.connectToHost(QStringLiteral("127.0.0.1"), client.managementPort());
        QVERIFY(intruder.waitForConnected(5000));
        // Written before the run is reported, so the client already holds this unclaimed
        // connection when the pid arrives.
        intruder.write(asking);

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Passing the request text through an environment variable keeps its quotes and newlines
        // out of the script's own quoting.
        environment.insert(QStringLiteral("ASKING"), QString::fromUtf8(asking));
        program.setProcessEnvironment(environment);
        // The script waits 0.3 s so the intruder is connected first, opens the port as descriptor
        // 3, sends the request, and echoes each line it reads until none arrives within 1 s, then
        // exits.
        program.start(QStringLiteral("bash"), {QStringLiteral("-c"),
                      QStringLiteral("sleep 0.3; exec 3<>/dev/tcp/127.0.0.1/%1; printf '%s' \"$ASKING\" >&3; while read -r -t 1 line <&3; do echo \"$line\"; done")
                          .arg(client.managementPort())});
        QVERIFY(program.waitForStarted());
        MessageCapture capture;
        client.startRun();
        // The report names the shell's pid with error 0, marking it as the tunnel program.
        emit controller.processOutput(QStringLiteral("started:%1,0,openvpn").arg(program.processId()));

        QTRY_COMPARE(intruder.state(), QAbstractSocket::UnconnectedState);
        // Up to 10 s, since the shell exits only after a full second passes with no new line.
        QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 10000);
        // State and log notifications are switched on before the credentials, and the password's
        // backslash and quote are each escaped with a backslash.
        QCOMPARE(program.readAllStandardOutput(), QByteArray("state on\nlog on\nusername 'Auth' \"alice\"\npassword 'Auth' \"pa\\\\\\\"ss\"\n"));
        QCOMPARE(stolen, QByteArray());
        QCOMPARE(capture.messages(QtWarningMsg).filter(QStringLiteral("TcpServer: Dropped a connection")).size(), 1);
    }

    // A full session over the fake management connection: the credential exchange, a push reply
    // split over two writes, assigned address and DNS, several state lines arriving in one read,
    // byte counts, and what gets logged.
    void conversation()
    {
        Conversation openvpn;
        VpnConnectionSettings settings = settingsFor(NetworkProtocol::OpenVpnUdp);
        settings.ipv6Enabled = true;
        QVERIFY(openvpn.open(settings));
        QSignalSpy state(&openvpn.client, &VpnClient::connectionStateChanged);
        QSignalSpy address(&openvpn.client, &VpnClient::assignedInternalIp);
        QSignalSpy dns(&openvpn.client, &VpnClient::dnsServerAddressesPushed);
        QSignalSpy bytes(&openvpn.client, &VpnClient::byteCountChanged);
        MessageCapture capture;

        openvpn.say(">INFO:OpenVPN Management Interface Version 5 -- type 'help' for more info\r\n"
                    ">PASSWORD:Need 'Auth' username/password\r\n");
        // User name and password go together, without waiting for OpenVPN to confirm the name. Two
        // backslashes, a backslash and a quote for the backslash and quote of the password.
        QTRY_COMPARE(openvpn.received, QByteArray("state on\nlog on\nusername 'Auth' \"alice\"\npassword 'Auth' \"pa\\\\\\\"ss\"\n"));
        // OpenVPN's confirmations change nothing.
        openvpn.say("SUCCESS: 'Auth' username entered, but not yet verified\r\nSUCCESS: 'Auth' password entered, but not yet verified\r\n");
        // Gives the client time to react to the confirmations; the check below then shows nothing
        // was sent after the password.
        QTest::qWait(50);
        QVERIFY(openvpn.received.endsWith("password 'Auth' \"pa\\\\\\\"ss\"\n"));

        // A line split across two writes is taken once it is whole.
        openvpn.say(">LOG:1,,PUSH: Received control message: 'PUSH_REPLY,route-gateway 10.8.0.1,dhcp-option DNS 172.16.0.1,dhcp-opt");
        QTest::qWait(50);
        // Finishes the push line and adds two ASSIGN_IP lines in the same write.
        openvpn.say("ion DNS6 fd00:dead:beef:cafe::1,ifconfig 10.8.0.2 255.255.255.0'\r\n"
                    ">STATE:1,ASSIGN_IP,,10.8.0.2,,,,\r\n>STATE:1,ASSIGN_IP,,10.8.0.9,,,,\r\n");
        // The first address reported must be the one from the first ASSIGN_IP line.
        QTRY_COMPARE(address.count(), 1);
        QCOMPARE(address.first().first().toString(), QStringLiteral("10.8.0.2"));
        QCOMPARE(dns.count(), 1);
        // The first argument holds the pushed IPv4 DNS servers, the second the IPv6 ones.
        QCOMPARE(dns.first().at(0).value<DnsSettings>().addresses(), QStringList{QStringLiteral("172.16.0.1")});
        QCOMPARE(dns.first().at(1).value<DnsSettings>().addresses(), QStringList{QStringLiteral("fd00:dead:beef:cafe::1")});

        // The waiting line and the connected line come in one read: both count.
        openvpn.say(">STATE:1,WAIT,,,,,,\r\n>STATE:2,RECONNECTING,init_instance,,,,,\r\n>STATE:3,CONNECTED,SUCCESS,10.8.0.2,10.201.1.2,1194,,\r\n");
        QTRY_COMPARE(openvpn.client.state(), ConnectionState::Connected);
        // Once connected, the client asks for byte counts every second.
        QTRY_VERIFY(openvpn.received.endsWith("bytecount 1\n"));
        QCOMPARE(state.count(), 1);

        openvpn.say(">BYTECOUNT:100,200\r\n");
        QTRY_COMPARE(bytes.count(), 1);
        // The first BYTECOUNT number is received bytes, the second sent bytes, matching
        // ByteCount's fields in lineParts.
        QCOMPARE(bytes.first().at(0).toULongLong(), 100ull);
        QCOMPARE(bytes.first().at(1).toULongLong(), 200ull);
        const QStringList infos = capture.messages(QtInfoMsg);
        // Byte count lines are not logged at info level, the password appears only masked, and no
        // captured message holds its opening "pa\".
        QVERIFY(infos.filter(QStringLiteral("BYTECOUNT")).isEmpty());
        QVERIFY(infos.contains(QStringLiteral("OpenVpnClient: Management: Sent password: ***")));
        for (const QString& message : capture.all())
            QVERIFY2(!message.contains(QStringLiteral("pa\\")), qPrintable(message));
    }

    // A greeting with no version number is logged as a warning and answered with nothing at all.
    void greetingWithoutVersionNumber()
    {
        Conversation openvpn;
        QVERIFY(openvpn.open(settingsFor(NetworkProtocol::OpenVpnUdp)));
        MessageCapture capture;
        openvpn.say(">INFO:OpenVPN Management Interface Version\r\n");
        QTRY_VERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("OpenVpnClient: Can't detect '>INFO:OpenVPN Management Interface Version'")));
        QCOMPARE(openvpn.received, QByteArray());
    }

    // Credentials must end in Error, whether the server turns them down or they hold a CR, LF or
    // NUL that would split a management command. In the latter case the client sends only its own
    // stop.
    void rejectedCredentials_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("said");
        // What the client sends: nothing when OpenVPN ends by itself, else only its own stop.
        QTest::addColumn<QByteArray>("sent");
        const QByteArray asked(">PASSWORD:Need 'Auth' username/password\r\n");
        const QByteArray stop("signal SIGTERM\r\n");
        QTest::newRow("turned down by the server") << "alice" << "secret"
                                                   << QByteArray(">PASSWORD:Verification Failed: 'Auth'\r\n>STATE:1,EXITING,auth-failure,,,,,\r\n")
                                                   << QByteArray();
        QTest::newRow("line break in the password") << "alice" << "secret\nsignal SIGHUP" << asked << stop;
        QTest::newRow("carriage return in the user name") << "alice\rsignal SIGHUP" << "secret" << asked << stop;
        QTest::newRow("NUL in the password") << "alice" << QString(QStringLiteral("sec")) + QChar(0) + QStringLiteral("ret") << asked << stop;
    }

    // Starts with reconnectOnError on; a rejection must report Error with the wrong-credentials
    // text and third argument true, and turn reconnectOnError off.
    void rejectedCredentials()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(QByteArray, said);
        QFETCH(QByteArray, sent);
        Conversation openvpn;
        VpnConnectionSettings settings = settingsFor(NetworkProtocol::OpenVpnTcp);
        settings.userName = userName;
        settings.password = password;
        settings.reconnectOnError = true;
        QVERIFY(openvpn.open(settings));
        QSignalSpy state(&openvpn.client, &VpnClient::connectionStateChanged);
        MessageCapture capture;
        openvpn.say(said);
        QTRY_COMPARE(state.count(), 1);
        QCOMPARE(state.first().at(0).value<ConnectionState::Id>(), ConnectionState::Error);
        QCOMPARE(state.first().at(1).toString(), QStringLiteral("Error: Wrong Username/Password"));
        QCOMPARE(state.first().at(2).toBool(), true);
        QVERIFY(!openvpn.client.connectionSettings().reconnectOnError);
        // When a stop is expected, wait for it; then wait 50 ms more and compare exactly, so
        // nothing may follow it, such as the credentials.
        if (!sent.isEmpty())
            QTRY_COMPARE(openvpn.received, sent);
        QTest::qWait(50);
        QCOMPARE(openvpn.received, sent);
    }

    // With the interval lowered to 200 ms, a WAIT line followed by silence must end in Error with
    // the unable-to-connect text and a critical log about a slow network.
    void watchdogEndsAWaitingAttempt()
    {
        Conversation openvpn;
        QCOMPARE(openvpn.client.watchdogInterval(), 20000);
        openvpn.client.setWatchdogInterval(200);
        QVERIFY(openvpn.open(settingsFor(NetworkProtocol::OpenVpnUdp)));
        QSignalSpy state(&openvpn.client, &VpnClient::connectionStateChanged);
        MessageCapture capture;
        openvpn.say(">STATE:1,WAIT,,,,,,\r\n");
        // At least one change: later changes after the Error are allowed, only the first is
        // checked.
        QTRY_VERIFY(state.count() >= 1);
        QCOMPARE(state.first().at(0).value<ConnectionState::Id>(), ConnectionState::Error);
        QCOMPARE(state.first().at(1).toString(), QStringLiteral("Unable to connect to the selected VPN server"));
        QVERIFY(capture.messages(QtCriticalMsg).first().startsWith(QStringLiteral("OpenVpnClient: Perhaps you are on a very slow network")));
    }

    // An EXITING line from a Connected run must end in Disconnected. Since the service never
    // reported the end, the client's check finds the process still running.
    void exitingWithoutNotificationIsHandledAsAnEnd()
    {
        Conversation openvpn;
        QVERIFY(openvpn.open(settingsFor(NetworkProtocol::OpenVpnUdp)));
        openvpn.client.setState(ConnectionState::Connected, QString(), false);
        QSignalSpy state(&openvpn.client, &VpnClient::connectionStateChanged);
        MessageCapture capture;
        openvpn.say(">STATE:1,EXITING,SIGTERM,,,,,\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(state.count(), 1, 10000);
        QCOMPARE(state.first().at(0).value<ConnectionState::Id>(), ConnectionState::Disconnected);
        // The service never reported the end: the run still counts as running and is killed.
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("OpenVpnClient: Checking if openvpn process is running: true")));
    }

    // Repeating the current state, even with a different text and flag, emits no signal: two
    // calls, one emission.
    void sameStateIsNotReported()
    {
        ManagedOpenVpnClient client;
        QSignalSpy state(&client, &VpnClient::connectionStateChanged);
        client.setState(ConnectionState::Connecting, QStringLiteral("a"), false);
        client.setState(ConnectionState::Connecting, QStringLiteral("b"), true);
        QCOMPARE(state.count(), 1);
    }

    // The static line parsers. assignedAddressOf takes the fourth comma field and ignores an extra
    // IPv6 field. pushedDnsOf returns (IPv4, IPv6) whatever their order in the line. byteCountOf
    // needs two fields, accepts a blank after the comma, and turns a non-number into 0 yet still
    // returns true.
    void lineParts()
    {
        QCOMPARE(OpenVpnClient::assignedAddressOf(QStringLiteral(">STATE:1,ASSIGN_IP,,10.8.0.2,,,,")), QStringLiteral("10.8.0.2"));
        QCOMPARE(OpenVpnClient::assignedAddressOf(QStringLiteral(">STATE:1,ASSIGN_IP,,10.8.0.2,,,,,fd00::2")), QStringLiteral("10.8.0.2"));
        MessageCapture capture;
        QCOMPARE(OpenVpnClient::assignedAddressOf(QStringLiteral(">STATE:1,ASSIGN_IP,,garbage,,,,")), QString());
        QCOMPARE(capture.messages(QtWarningMsg), QStringList{QStringLiteral("OpenVpnClient: Cannot parse ASSIGN_IP line")});

        using Pair = QPair<QString, QString>;
        QCOMPARE(OpenVpnClient::pushedDnsOf(QStringLiteral("PUSH_REPLY,dhcp-option DNS 172.16.0.1'")), Pair(QStringLiteral("172.16.0.1"), QString()));
        QCOMPARE(OpenVpnClient::pushedDnsOf(QStringLiteral("x PUSH_REPLY,dhcp-option DNS fd00::1,dhcp-option DNS 172.16.0.1,ping 10'")),
                 Pair(QStringLiteral("172.16.0.1"), QStringLiteral("fd00::1")));

        // Filled by byteCountOf; the failed call leaves its result unchecked, and the x,1 call
        // shows an unparsable field read as 0.
        ByteCount count;
        QVERIFY(OpenVpnClient::byteCountOf(QStringLiteral(">BYTECOUNT:7, 9"), count));
        QCOMPARE(count.received, 7ull);
        QCOMPARE(count.sent, 9ull);
        QVERIFY(!OpenVpnClient::byteCountOf(QStringLiteral(">BYTECOUNT:7"), count));
        QVERIFY(OpenVpnClient::byteCountOf(QStringLiteral(">BYTECOUNT:x,1"), count));
        QCOMPARE(count.received, 0ull);

        MessageCapture dropped;
        QString directives = QStringLiteral("<ADDITIONAL_DATA>");
        // Of three entries, two hold a line break and are dropped with one warning each, leaving
        // only "verb 3" plus CRLF.
        VpnClient::insertAdditionalData({QStringLiteral("verb 3"), QStringLiteral("dhcp-option DNS 1.2.3.4\nup /bin/sh"), QStringLiteral("x\ry")}, directives);
        QCOMPARE(directives, QStringLiteral("verb 3\r\n"));
        QCOMPARE(dropped.messages(QtWarningMsg).count(QStringLiteral("VpnClient: Dropped a configuration line holding a line break")), 2);

        // An empty list replaces the placeholder with nothing: "a\r\n<ADDITIONAL_DATA>\r\nb"
        // becomes "a\r\n\r\nb".
        QString text = QStringLiteral("a\r\n<ADDITIONAL_DATA>\r\nb");
        VpnClient::insertAdditionalData({}, text);
        QCOMPARE(text, QStringLiteral("a\r\n\r\nb"));
        text = QStringLiteral("<ADDITIONAL_DATA>");
        // Each kept entry is followed by CRLF, the last one included.
        VpnClient::insertAdditionalData({QStringLiteral("a"), QStringLiteral("b")}, text);
        QCOMPARE(text, QStringLiteral("a\r\nb\r\n"));
    }

    // Pushed DNS values that are not bare addresses: trailing shell text, an option, a zone
    // suffix, quotes, and 200 times "1." plus "1", which is 401 characters.
    void pushedDnsKeepsOnlyAddresses_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("command after the address") << ">LOG:1,,PUSH_REPLY,dhcp-option DNS 8.8.8.8 & calc'";
        QTest::newRow("option") << ">LOG:1,,PUSH_REPLY,dhcp-option DNS --up'";
        QTest::newRow("ipv6 zone") << ">LOG:1,,PUSH_REPLY,dhcp-option DNS6 fe80::1%eth0'";
        QTest::newRow("quote") << ">LOG:1,,PUSH_REPLY,dhcp-option DNS \"8.8.8.8\"'";
        QTest::newRow("over-long") << ">LOG:1,,PUSH_REPLY,dhcp-option DNS " + QString(QStringLiteral("1.")).repeated(200) + "1'";
    }

    void pushedDnsKeepsOnlyAddresses()
    {
        QFETCH(QString, line);
        // Each bad line yields an empty pair, no partial address.
        QCOMPARE(OpenVpnClient::pushedDnsOf(line), (QPair<QString, QString>()));
        // With a good address beside it, only that one is taken.
        const QPair<QString, QString> mixed = OpenVpnClient::pushedDnsOf(line.chopped(1) + QStringLiteral(",dhcp-option DNS 172.16.0.1'"));
        QCOMPARE(mixed.first, QStringLiteral("172.16.0.1"));
        QCOMPARE(mixed.second, QString());
    }

    void stunnelConfiguration()
    {
        QFile resource(QStringLiteral(":/resources/config/stunnel.conf"));
        Stunnel stunnel; // makes the resources available
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QString text = Stunnel::configText(QString::fromUtf8(resource.readAll()), QStringLiteral("ch1.vpn.example"));
        QCOMPARE(text, QStringLiteral("sslVersion = TLSv1.2\r\nsocket = l:TCP_NODELAY=1\r\nsocket = r:TCP_NODELAY=1\r\nclient = yes\r\n\r\n\r\n"
                                      "[openvpn]\r\naccept = 127.0.0.1:1194\r\nconnect = ch1.vpn.example:443\r\n\r\n"));
        // The host is inserted first and the ADVANCED_OPTIONS placeholder is removed afterwards,
        // so a placeholder carried in by the host is removed too: "<HOSTNAME>" becomes
        // "a<ADVANCED_OPTIONS>", then "a".
        QCOMPARE(Stunnel::configText(QStringLiteral("<HOSTNAME>"), QStringLiteral("a<ADVANCED_OPTIONS>")), QStringLiteral("a"));
    }

    // A usable host is accepted, so start returns true. The run does not come up here: started
    // must report false once, with no configuration file left behind.
    void stunnelThatCannotStartSaysSo()
    {
        Stunnel stunnel;
        QSignalSpy started(&stunnel, &Stunnel::started);
        MessageCapture capture;
        QVERIFY(stunnel.start(QStringLiteral("ch1.vpn.example")));
        QTRY_COMPARE(started.count(), 1);
        QCOMPARE(started.first().first().toBool(), false);
        QVERIFY(!QFile::exists(Stunnel::configFilePath()));
    }
};

// Runs the cases with a core application and no GUI; the sockets, processes and QTRY waits need
// its event loop.
QTEST_GUILESS_MAIN(TestOpenVpnClient)
#include "tst_openvpn_client.moc"
