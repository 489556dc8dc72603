#pragma once

#include "registry_fixture.h"

// Three adapters as a typical computer has them: Ethernet with its own servers, a TAP adapter with
// blanks in its name and none, and Wi-Fi without servers (from DHCP); plus the kernel debugger.
namespace DnsFixture {

const QString ethernet = QStringLiteral("{1A2B3C4D-0000-4000-8000-00000000000E}");
const QString tap = QStringLiteral("{1A2B3C4D-0000-4000-8000-00000000000A}");
const QString wifi = QStringLiteral("{1A2B3C4D-0000-4000-8000-00000000000F}");
const QString debugger = QStringLiteral("{1A2B3C4D-0000-4000-8000-00000000000D}");

inline void addAdapters()
{
    using RegistryFixture::Adapter;
    Adapter e;
    e.guid = ethernet;
    e.connectionName = QStringLiteral("Ethernet");
    e.ipv4Servers = QStringList{QStringLiteral("192.0.2.1"), QStringLiteral("192.0.2.2")};
    e.ipv6Servers = QStringList{QStringLiteral("2001:db8::1")};
    RegistryFixture::addAdapter(e);
    Adapter t;
    t.guid = tap;
    t.connectionName = QStringLiteral("Local Area Connection 2");
    t.driver = RegistryFixture::Driver::Tap;
    RegistryFixture::addAdapter(t);
    Adapter w;
    w.guid = wifi;
    w.connectionName = QStringLiteral("Wi-Fi");
    RegistryFixture::addAdapter(w);
    Adapter d;
    d.guid = debugger;
    d.connectionName = QStringLiteral("Kernel Debug");
    d.pnpInstanceId = QStringLiteral("ROOT\\KDNIC\\0000");
    d.ipv4Servers = QStringList{QStringLiteral("192.0.2.99")};
    RegistryFixture::addAdapter(d);
}

} // namespace DnsFixture
