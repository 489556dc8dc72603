#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The testbed's provider (testbed/provider/provider.py) on an ephemeral loopback port, with a
// state folder of its own. Set VELMORA_PROVIDER_VERBOSE to see its request log.
class LocalProvider
{
public:
    LocalProvider() = default;
    ~LocalProvider();
    LocalProvider(const LocalProvider&) = delete;
    LocalProvider& operator=(const LocalProvider&) = delete;

    // Starts it and waits for its port; false (with a warning) when it does not come up.
    // Extra arguments go to provider.py, e.g. {"--servers", file}.
    bool start(const QStringList& arguments = {});

    quint16 port() const { return listenPort; }
    // The check zone's DNS responder, when started with {"--dns-port", "0"}.
    quint16 dnsPort() const { return responderPort; }
    // One A question for the name to the check responder, from loopback as a resolver would send
    // it; true once it answered.
    bool askResponder(const QString& name) const;
    // "localhost:<port>": the name its certificate carries.
    QString host() const;
    QString stateDir() const { return state.path(); }

    // Rules take effect from the next request on; see provider.py for their members.
    void setFault(const QString& path, const QJsonObject& rule);
    void clearFaults();

    // The folders of the feedback uploads received, oldest first.
    QStringList feedbackUploads() const;

private:
    void writeFaults();

    QProcess process;
    QTemporaryDir state;
    QJsonObject faults;
    quint16 listenPort = 0;
    quint16 responderPort = 0;
};
