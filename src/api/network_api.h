#pragma once

#include "account.h"
#include "dns_check_reply.h"
#include "tariff_plan.h"
#include "wireguard_account.h"
#include "base/deployment.h"
#include "base/server.h"

#include <QObject>
#include <QStringList>

class Location;
class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The client's only HTTP client: builds the backend's requests, limits their time and turns
// each reply into one signal.
class NetworkApi : public QObject
{
    Q_OBJECT

public:
    static constexpr int replyTimeoutMs = 20000;
    // Far above any real answer: a feed of 100000 servers is about 11 MiB.
    static constexpr qint64 maxReplyBytes = 32 * 1024 * 1024;

    explicit NetworkApi(QObject* parent = nullptr, const BackendHosts& hosts = BackendHosts::fromProfile());

    void requestWireGuardAccount(const QString& login, const QString& password);
    void stopRequests();
    bool isStopped() const { return stopped; }
    // Tests shorten the limit; the client keeps replyTimeoutMs.
    void setReplyTimeout(int milliseconds) { replyTimeout = milliseconds; }

    Q_INVOKABLE void api2Login(const QString& login, const QString& password);
    Q_INVOKABLE QString priceByTariffName(const QString& name) const;
    Q_INVOKABLE int tariffIdByTariffName(const QString& name) const;
    Q_INVOKABLE void api2CreateUser(const QString& email, const QString& userName, const QString& password, int tariffPlanId);
    Q_INVOKABLE void api2RequestTariffPlans();
    Q_INVOKABLE bool successMessage(const QString& message) const;
    Q_INVOKABLE void api2RequestFeedback(int feedbackType, const QString& title, const QString& message, const QString& replyTo, bool attachLogs);
    // The backend takes log archives below 10 MiB.
    static bool attachmentFits(qint64 size);

    QString loginUrl() const;
    QString apiUrl(const QString& path) const;
    QString feedbackUrl() const;
    QString geoIpUrl() const;
    QString serverListUrl() const;
    QString privateAccountsUrl(const QString& user) const;
    // The protection check: who asked the provider's DNS zone for the name.
    QString dnsCheckUrl(const QString& name) const;

    // The geo IP, as requestCurrentIpAddress(), whose answer carries the tag.
    void requestCurrentIpAddressFor(const QString& tag);
    void requestDnsCheck(const QString& name);

    // The name of a request in log lines.
    QString requestLabel(const QString& url) const;
    // An error text with the backend's addresses taken out.
    QString cleanedErrorText(const QString& text) const;

    Servers lastServers() const { return servers; }

public slots:
    void doRequests();
    void requestCurrentIpAddress();
    void requestServerList();

signals:
    void apiRequestWireGuardAccountFinished(const WireGuardAccount& account);
    // The request failed or its reply named no account: no news about the user.
    void apiRequestWireGuardAccountFailed(const QString& error);
    // How much of a bug report has gone out so far.
    void feedbackUploadProgress(qint64 sent, qint64 total);
    void requestCurrentIpAddressFinished(const Location& location);
    // Every geo IP answer with the tag of its request (empty for an untagged one); an empty
    // location when it failed. A caller tells its own answers from older ones by the tag.
    void currentLocationFor(const QString& tag, const Location& location);
    void dnsCheckFinished(const QString& name, const DnsCheckReply& reply);
    void requestServerListFinished(const Servers& servers);
    void accountDataReceived(const Account& account);
    void requestCreateUserFinished(const QString& errorMessage);
    void requestFeedbackFinished(const QString& errorMessage);
    void requestLoginFinished(const QString& errorMessage);
    void requestTariffPlansItemsFinished(const QStringList& tariffPlanNames);

protected slots:
    void onFinished(QNetworkReply* reply);

private:
    QNetworkRequest request(const QString& url) const;
    void setAuthorization(QNetworkRequest& request, const QString& value) const;
    void setJsonHeaders(QNetworkRequest& request) const;
    QNetworkAccessManager* newManager();
    void get(const QNetworkRequest& request, qint64 maxBytes = maxReplyBytes);
    void post(const QNetworkRequest& request, const QByteArray& body);
    void watch(QNetworkReply* reply, qint64 maxBytes = maxReplyBytes);
    bool handleJsonReply(const QString& url, const QByteArray& body, QNetworkReply* reply, const QString& errorText);
    void handleFailure(const QString& url, const QString& label, QNetworkReply* reply, const QString& errorText);
    void handleSuccess(const QString& url, const QString& label, const QByteArray& body, const QVariant& tag);
    QStringList tariffPlanNames() const;
    QString exportSettingsForFeedback() const;
    void addLogsPart(QHttpMultiPart* multiPart) const;

    Servers servers;
    Account account;
    bool stopped = false;
    QList<TariffPlan> tariffPlans;

    BackendHosts hosts;
    int replyTimeout = replyTimeoutMs;
};
