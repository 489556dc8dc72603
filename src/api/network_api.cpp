/*
 * Builds the backend's URLs from the profile's hosts. Each request goes out through its own
 * QNetworkAccessManager, with a timeout and a size limit attached to the reply. Every finished
 * reply reaches onFinished(), which reads the body and dispatches by the reply's URL.
 * handleJsonReply() takes DNS check, login and feedback replies; any other reply goes to
 * handleFailure() or handleSuccess(), which turn it into the matching signal. Because matching
 * compares URL text, each builder must produce the same text the reply reports.
 */
#include "network_api.h"

#include "network_api_reply.h"
#include "network_reply_size_limit.h"
#include "network_reply_timeout.h"
#include "server_feed.h"
#include "locations/location.h"

#include "base/env.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {
// Path fragments used both to build URLs and to label replies by substring in requestLabel().
const char geoIpPath[] = "/v3/geoip";
const char accountsPath[] = "/v3_1/accounts";
const char privateAccountsPath[] = "/v3_1/private/accounts";
const char serverFeedPath[] = "/feeds/serverinfo.xml";
const char productsPath[] = "/products";
const char feedbackPath[] = "/feedback";
const char dnsCheckPath[] = "/v3/dns-check";
// What a tagged geo-IP request carries on it, for its answer.
const QNetworkRequest::Attribute tagAttribute = QNetworkRequest::User;
} // namespace

NetworkApi::NetworkApi(QObject* parent, const BackendHosts& hosts)
    : QObject(parent)
    , hosts(hosts)
{
    setObjectName(QStringLiteral("NetworkApi"));
    registerServerTypes();
    // Registering the type lets WireGuardAccount be carried by queued signal connections.
    qRegisterMetaType<WireGuardAccount>("WireGuardAccount");
}

namespace {

// As the reply will name it: a reply is matched to its request by this text, and QUrl writes the
// host in lower case whatever the profile says.
QString normalized(const QString& url)
{
    return QUrl(url).toString();
}

} // namespace

QString NetworkApi::loginUrl() const
{
    // Compared for equality in handleJsonReply() and requestLabel(), so it must be built exactly
    // like apiUrl("accounts/validate").
    return normalized(QStringLiteral("https://") + hosts.mainApi + QStringLiteral("/v3_2/accounts/validate"));
}

QString NetworkApi::apiUrl(const QString& path) const
{
    // The feedback endpoint lives on the white-label host, not the main API, so this path is
    // routed to feedbackUrl().
    if (path == QLatin1String("feedback"))
        return feedbackUrl();
    return normalized(QStringLiteral("https://") + hosts.mainApi + QStringLiteral("/v3_2/") + path);
}

QString NetworkApi::feedbackUrl() const
{
    return normalized(QStringLiteral("https://") + hosts.whiteLabel + QStringLiteral("/api/feedback"));
}

QString NetworkApi::geoIpUrl() const
{
    return normalized(QStringLiteral("%1%2%3").arg(QStringLiteral("https://"), hosts.data, QLatin1String(geoIpPath)));
}

QString NetworkApi::serverListUrl() const
{
    const QString brandFeed = Environment::serverListFeedAddress();
    // A brand-specific feed address, when set, wins over the feed path on the data host.
    if (!brandFeed.isEmpty())
        return normalized(brandFeed);
    return normalized(QStringLiteral("%1%2%3").arg(QStringLiteral("https://"), hosts.data, QLatin1String(serverFeedPath)));
}

QString NetworkApi::privateAccountsUrl(const QString& user) const
{
    const QString base = QStringLiteral("%1%2%3").arg(QStringLiteral("https://"), hosts.data, QLatin1String(privateAccountsPath));
    // With an empty user this is the prefix that the reply handlers match with startsWith().
    return normalized(user.isEmpty() ? base : QStringLiteral("%1/%2").arg(base, user));
}

QString NetworkApi::dnsCheckUrl(const QString& name) const
{
    QUrl url(QStringLiteral("https://") + hosts.data + QLatin1String(dnsCheckPath));
    // With an empty name no query is set, giving the prefix that handleJsonReply() matches with
    // startsWith().
    if (!name.isEmpty())
        url.setQuery(QStringLiteral("name=") + QString::fromLatin1(QUrl::toPercentEncoding(name)));
    return url.toString();
}

QString NetworkApi::requestLabel(const QString& url) const
{
    // The first fragment the URL contains decides the label, and an unmatched URL is logged as
    // "***". Login is recognized by its whole URL.
    if (url.contains(QLatin1String(dnsCheckPath)))
        return QStringLiteral("DNS check");
    if (url.contains(QLatin1String(geoIpPath)))
        return QStringLiteral("GEO IP");
    if (url.contains(QLatin1String(serverFeedPath)))
        return QStringLiteral("Serverlist");
    if (url.contains(QLatin1String(feedbackPath)))
        return QStringLiteral("Feedback");
    if (url.contains(QLatin1String(accountsPath)))
        return QStringLiteral("Account");
    if (url.contains(QLatin1String(privateAccountsPath)))
        return QStringLiteral("Accounts");
    if (url.contains(loginUrl()))
        return QStringLiteral("Login");
    if (url.contains(QLatin1String(productsPath)))
        return QStringLiteral("Tariff plans");
    return QStringLiteral("***");
}

QString NetworkApi::cleanedErrorText(const QString& text) const
{
    if (text.isEmpty())
        return text;
    QString cleaned = text;
    // The login URL is replaced as a whole before schemes and hosts are stripped, because
    // afterwards it could no longer be found.
    cleaned.replace(loginUrl(), QStringLiteral("API LOGIN URL"));
    cleaned.remove(QStringLiteral("https://"));
    cleaned.remove(QStringLiteral("http://"));
    for (const QString& host : {hosts.whiteLabel, hosts.data, hosts.mainApi}) {
        if (!host.isEmpty())
            cleaned.remove(host);
    }
    // Collapses doubled blanks left by the removals in one pass only, so a run of four spaces
    // becomes two.
    cleaned.replace(QStringLiteral("  "), QStringLiteral(" "));
    return cleaned;
}

QNetworkRequest NetworkApi::request(const QString& url) const
{
    QNetworkRequest request{QUrl(url)};
    // Every request carries the deployment's backend SSL configuration.
    request.setSslConfiguration(Deployment::backendSslConfiguration());
    // Asked for by name, Qt inflates nothing: the reply's size limit counts what really arrives,
    // and a small compressed body cannot grow into gigabytes.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

void NetworkApi::setAuthorization(QNetworkRequest& request, const QString& value) const
{
    // An empty value selects the main API bearer token. Any other value is sent as the whole
    // header, such as the Basic value built in requestWireGuardAccount().
    const QString header = value.isEmpty() ? QStringLiteral("Bearer %1").arg(Deployment::mainApiToken()) : value;
    request.setRawHeader("Authorization", header.toUtf8());
}

void NetworkApi::setJsonHeaders(QNetworkRequest& request) const
{
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
}

// A fresh manager per request, so that no connection opened before the tunnel changed is reused;
// it goes with its reply.
QNetworkAccessManager* NetworkApi::newManager()
{
    auto* manager = new QNetworkAccessManager(this);
    // Every reply of every manager is funnelled into onFinished().
    connect(manager, &QNetworkAccessManager::finished, this, &NetworkApi::onFinished);
    return manager;
}

void NetworkApi::get(const QNetworkRequest& request, qint64 maxBytes)
{
    watch(newManager()->get(request), maxBytes);
}

void NetworkApi::post(const QNetworkRequest& request, const QByteArray& body)
{
    watch(newManager()->post(request, body));
}

void NetworkApi::watch(QNetworkReply* reply, qint64 maxBytes)
{
    // Each watched reply gets replyTimeout in milliseconds and a byte limit. DNS checks use
    // DnsCheckReply::maxBytes (64 KiB) and every other request uses maxReplyBytes (32 MiB).
    new NetworkReplyTimeout(reply, replyTimeout);
    new NetworkReplySizeLimit(reply, maxBytes);
}

void NetworkApi::doRequests()
{
    if (stopped)
        return;
    // The server list and geo IP requests go out together, each with its own manager.
    requestServerList();
    requestCurrentIpAddress();
}

void NetworkApi::requestServerList()
{
    if (stopped)
        return;
    get(request(serverListUrl()));
}

void NetworkApi::requestCurrentIpAddress()
{
    if (stopped)
        return;
    QNetworkRequest geoIp = request(geoIpUrl());
    setJsonHeaders(geoIp);
    get(geoIp);
}

void NetworkApi::requestCurrentIpAddressFor(const QString& tag)
{
    if (stopped)
        return;
    QNetworkRequest geoIp = request(geoIpUrl());
    setJsonHeaders(geoIp);
    // The tag rides on the request and is read back from reply->request() when the answer arrives.
    geoIp.setAttribute(tagAttribute, tag);
    get(geoIp);
}

void NetworkApi::requestDnsCheck(const QString& name)
{
    if (stopped)
        return;
    // The DNS check reply gets the small DnsCheckReply limit, matching the size fromReply()
    // accepts.
    QNetworkRequest check = request(dnsCheckUrl(name));
    setJsonHeaders(check);
    get(check, DnsCheckReply::maxBytes);
}

void NetworkApi::requestWireGuardAccount(const QString& login, const QString& password)
{
    if (stopped)
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Request wireguard data");
    QNetworkRequest credentials = request(privateAccountsUrl(login));
    // Basic auth is login:password as UTF-8 in Base64, so "a" and "b" give "Basic YTpi".
    setAuthorization(credentials, QStringLiteral("Basic %1").arg(QString::fromLatin1(QStringLiteral("%1:%2").arg(login, password).toUtf8().toBase64())));
    setJsonHeaders(credentials);
    get(credentials);
}

void NetworkApi::api2Login(const QString& login, const QString& password)
{
    // apiUrl() builds the same text as loginUrl(), which is how onFinished() recognizes this reply
    // as the login.
    QNetworkRequest validate = request(apiUrl(QStringLiteral("accounts/validate")));
    setAuthorization(validate, QString());
    setJsonHeaders(validate);
    // The user name the settings keep and the tunnels use (blanks collapsed), so that what the
    // backend accepted here is what every tunnel sends later; the password as typed.
    const QJsonObject body{{QStringLiteral("username"), login.simplified()}, {QStringLiteral("password"), password}};
    post(validate, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void NetworkApi::api2CreateUser(const QString&, const QString&, const QString&, int)
{
    // Sign-up has no backend contract yet.
}

void NetworkApi::api2RequestTariffPlans()
{
    // No products request is sent: the plans are cleared and an empty name list is reported at
    // once.
    tariffPlans.clear();
    emit requestTariffPlansItemsFinished(QStringList());
}

bool NetworkApi::successMessage(const QString& message) const
{
    // An empty message counts as success, as does the literal "success".
    return message.isEmpty() || message == QLatin1String("success");
}

QString NetworkApi::priceByTariffName(const QString& name) const
{
    // The first plan with the name wins, and an unknown name gives an empty price.
    for (const TariffPlan& plan : tariffPlans) {
        if (plan.name == name)
            return plan.price;
    }
    return QString();
}

int NetworkApi::tariffIdByTariffName(const QString& name) const
{
    for (const TariffPlan& plan : tariffPlans) {
        if (plan.name == name)
            return plan.id;
    }
    // 0 when no plan has that name.
    return 0;
}

QStringList NetworkApi::tariffPlanNames() const
{
    QStringList names;
    for (const TariffPlan& plan : tariffPlans)
        names.append(plan.name);
    return names;
}

void NetworkApi::stopRequests()
{
    // Blocks only new requests from the guarded methods. Replies already in flight still arrive in
    // onFinished().
    stopped = true;
}

void NetworkApi::onFinished(QNetworkReply* reply)
{
    // A reply closed by its timer has nothing left to read. One that came in whole before its
    // size limit could cut it off is not taken either.
    const bool oversized = reply->isOpen() && reply->bytesAvailable() > maxReplyBytes;
    // bytesAvailable() is checked before readAll(), so a body over maxReplyBytes is never copied.
    // For example, 33 MiB waiting gives an empty body and the size error text.
    const QByteArray body = reply->isOpen() && !oversized ? reply->readAll() : QByteArray();
    const QString url = reply->url().toString();
    const QString label = requestLabel(url);
    const QString errorText = oversized ? QStringLiteral("The reply is larger than %1 bytes").arg(maxReplyBytes)
                                        : cleanedErrorText(reply->errorString());

    // A reply handled as JSON ends here whether it failed or not. Every other reply is split by
    // its error state.
    if (!handleJsonReply(url, body, reply, errorText)) {
        if (oversized || reply->error() != QNetworkReply::NoError)
            handleFailure(url, label, reply, errorText);
        else
            handleSuccess(url, label, body, reply->request().attribute(tagAttribute));
    }
    // The reply and its per-request manager are deleted once control returns to the event loop,
    // not inside the finished signal.
    reply->deleteLater();
    reply->manager()->deleteLater();
}

// Login and feedback answer in JSON whatever happened; true when the reply was one of them.
bool NetworkApi::handleJsonReply(const QString& url, const QByteArray& body, QNetworkReply* reply, const QString& errorText)
{
    // Geo IP and server list replies skip this path, including its log line.
    if (url == geoIpUrl() || url == serverListUrl())
        return false;
    if (url.startsWith(dnsCheckUrl(QString()))) {
        // The name is read back from the reply's own query, so the signal names what was really
        // asked.
        const QString name = QUrlQuery(reply->url()).queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
        // A transport error, an empty body and an unreadable body each give an invalid reply
        // carrying its reason.
        const DnsCheckReply check = reply->error() != QNetworkReply::NoError ? DnsCheckReply::failed(errorText)
            : body.isEmpty()                                                 ? DnsCheckReply::failed(QStringLiteral("the reply is empty"))
                                                                             : DnsCheckReply::fromReply(body, name);
        qInfo().noquote() << objectName() + QStringLiteral(": 'DNS check' finished%1")
                                 .arg(check.valid ? QString() : QStringLiteral(", no answer: ") + check.error);
        emit dnsCheckFinished(name, check);
        return true;
    }
    qInfo().noquote() << objectName() + QStringLiteral(": '%1' finished").arg(requestLabel(url));
    const bool login = url == loginUrl();
    // Only exact URL matches count as login or feedback. Any other reply is left to the success
    // and failure handlers.
    if (!login && url != feedbackUrl())
        return false;
    // Login and feedback share the same conversion of body and error into the message their
    // signals carry.
    const NetworkApiReply apiReply(body, reply->error(), errorText);
    if (login)
        emit requestLoginFinished(apiReply.errorMessage());
    else
        emit requestFeedbackFinished(apiReply.errorMessage());
    return true;
}

void NetworkApi::handleFailure(const QString& url, const QString& label, QNetworkReply* reply, const QString& errorText)
{
    qWarning().noquote() << objectName() + QStringLiteral(": '%1', error: %2 (code: %3)").arg(label, errorText).arg(int(reply->error()));
    // A failed geo IP still emits both signals with an empty location, so waiting callers get an
    // answer under their tag.
    if (url == geoIpUrl()) {
        const Location empty;
        emit requestCurrentIpAddressFinished(empty);
        emit currentLocationFor(reply->request().attribute(tagAttribute).toString(), empty);
    } else if (url == serverListUrl()) {
        emit requestServerListFinished(Servers());
    } else if (url.startsWith(privateAccountsUrl(QString()))) {
        emit apiRequestWireGuardAccountFailed(errorText);
    } else {
        // Any other failure is only logged.
        qInfo().noquote() << objectName() + QStringLiteral(": API Request URL: %1").arg(label);
    }
}

void NetworkApi::handleSuccess(const QString& url, const QString& label, const QByteArray& body, const QVariant& tag)
{
    if (url == geoIpUrl()) {
        // The scoped pointer owns the parsed location and deletes it after both signals have been
        // emitted.
        const QScopedPointer<Location> location(Location::fromGeoIpReply(body));
        qInfo().noquote() << objectName() + QStringLiteral(": Request '%1', IP: %2 (%3)").arg(label, location->ip(), location->countryCode());
        emit requestCurrentIpAddressFinished(*location);
        emit currentLocationFor(tag.toString(), *location);
    } else if (url == serverListUrl()) {
        // The parsed list is kept for lastServers() as well as emitted.
        servers = parseServers(QString::fromUtf8(body));
        qInfo().noquote() << objectName() + QStringLiteral(": Request '%1', %2 servers in %3 countries").arg(label).arg(servers.count()).arg(countries(servers).count());
        emit requestServerListFinished(servers);
    } else if (url.startsWith(privateAccountsUrl(QString()))) {
        const WireGuardAccount account = WireGuardAccount::fromReply(body);
        // A reply without a user name is reported as a failure rather than as an empty account.
        if (account.username.isEmpty())
            emit apiRequestWireGuardAccountFailed(tr("The server's reply named no account"));
        else
            emit apiRequestWireGuardAccountFinished(account);
    } else if (url.startsWith(apiUrl(QStringLiteral("products")))) {
        // Replaces the plans that the price and id lookups search.
        tariffPlans = TariffPlan::listFromReply(body);
        emit requestTariffPlansItemsFinished(tariffPlanNames());
    } else {
        qInfo().noquote() << objectName() + QStringLiteral(": '%1' finished").arg(label);
    }
}
