#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

// The compiled-in deployment profile: what the provider supplies.
namespace Deployment {

QString mainApiToken();
QString whiteLabelToken();
QString wireGuardServerPublicKey();
quint64 cipherKey();
// The DNS zone of the provider's protection check; empty when the provider offers no check.
QString protectionCheckZone();

// The system's CAs plus the profile's backend CA.
QSslConfiguration backendSslConfiguration();
QList<QSslCertificate> backendCaCertificates();

} // namespace Deployment

// The backend's three hosts; tests hand in their own provider's.
struct BackendHosts
{
    QString mainApi;
    QString data;
    QString whiteLabel;

    static BackendHosts fromProfile();
};
