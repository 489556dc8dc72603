#pragma once

#include "api/dns_check_reply.h"
#include "platform/ipv6_routes.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the protection check gathered after a tunnel came up.
struct ProtectionFindings
{
    // The address the tunnel goes to.
    QString serverAddress;
    // The address the provider saw for a request through the tunnel; empty when none came.
    QString seenAddress;
    // Who asked the provider's zone for the check's fresh name; nothing when no answer came.
    DnsCheckReply dns;
    bool ipv6Enabled = false;
    // The IPv6 routes, when they could be read.
    bool routesRead = false;
    QList<Ipv6Route> routes;
};

struct ProtectionLeak
{
    enum Kind {
        // The provider saw another address than the server's.
        Address,
        // A resolver outside the tunnel asked for the name.
        Resolver,
        // An IPv6 route leads around the tunnel while the tunnel carries no IPv6.
        Ipv6Route,
    };
    Kind kind;
    // The address seen, the resolver's address, or "<prefix> via <interface>".
    QString detail;

    bool operator==(const ProtectionLeak& other) const { return kind == other.kind && detail == other.detail; }
};

struct ProtectionVerdict
{
    enum Result {
        // The check could not decide: nothing is shown.
        Unknown,
        Verified,
        Leaking,
    };
    Result result = Unknown;
    QList<ProtectionLeak> leaks;
    // Why a part could not be decided, for the log.
    QStringList undecided;
};

// A leak found is a leak, even when another part could not run; "verified" needs every part.
ProtectionVerdict judgeProtection(const ProtectionFindings& findings);
