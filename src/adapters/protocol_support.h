#pragma once

#include <QString>
#include <QStringList>

// Whether the kernel driver a tunnel needs is installed, judged from the lines of "driverquery /V".
class ProtocolSupport
{
public:
    virtual ~ProtocolSupport() = 0;

    // Supported when one line names the driver and has a part ending in its file name.
    virtual void check(const QStringList& driverLines);

    QString driverName;
    QString driverFileName;
    QString errorText;
    bool tested = false;
    bool supported = false;

protected:
    ProtocolSupport(const QString& name, const QString& fileName);
};

class OpenVpnProtocolSupport : public ProtocolSupport
{
public:
    OpenVpnProtocolSupport();
};

class WireGuardProtocolSupport : public ProtocolSupport
{
public:
    WireGuardProtocolSupport();
};

// The drivers of the system, looked up once per process.
class ProtocolSupportSet
{
public:
    // Judges the given lines only; the process-wide set asks the system.
    explicit ProtocolSupportSet(const QStringList& driverLines);

    // Runs "driverquery /V" on the first call; the answer stays, also when the command failed.
    static ProtocolSupportSet& instance();

    bool openVpnSupported() const { return openVpn.supported; }
    bool wireGuardSupported() const { return wireGuard.supported; }
    QStringList supportedAdapterNames() const;
    QString errorText() const { return wireGuard.errorText; }

private:
    OpenVpnProtocolSupport openVpn;
    WireGuardProtocolSupport wireGuard;
};
