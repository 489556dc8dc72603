// The JSON replies of the backend. The first byte chooses the reader, the rest is the body:
// 0 WireGuard credentials (and the account page's record of them), 1 price plans, 2 geo-IP
// location, 3 login/feedback reply (with the reply's code from the second byte), 4 any named body,
// 5 the protection check's "who asked for this name".
#include "fuzz_support.h"

#include "api/account.h"
#include "api/dns_check_reply.h"
#include "api/named_json.h"
#include "api/network_api_reply.h"
#include "api/tariff_plan.h"
#include "api/wireguard_account.h"
#include "locations/location.h"

#include <memory>

namespace {

void run(const Fuzz::Input& input)
{
    const QByteArray body = input.body();
    switch (input.variant() % 6) {
    case 0: {
        const WireGuardAccount account = WireGuardAccount::fromReply(body);
        account.isValid();
        account.keys();
        const Account page(account, nullptr);
        page.created();
        page.planExpirationDateString();
        break;
    }
    case 1:
        TariffPlan::listFromReply(body);
        break;
    case 2: {
        const std::unique_ptr<Location> location(Location::fromGeoIpReply(body));
        location->countryAndCity();
        location->countryFlagSource();
        break;
    }
    case 3: {
        const int code = body.isEmpty() ? 0 : quint8(body.at(0)) % 8;
        const NetworkApiReply reply(body.mid(1), code, QStringLiteral("Network error"));
        reply.message();
        reply.errorMessage();
        break;
    }
    case 4:
        namedJsonObject(body, QStringLiteral("Reply"));
        break;
    default:
        DnsCheckReply::fromReply(body, QStringLiteral("a1.dnscheck.velmora.test"));
        break;
    }
}

} // namespace

const Fuzz::Target Fuzz::target = {Fuzz::App::Core, true, nullptr, run, 2048};
