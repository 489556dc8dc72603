/*
 * Reads the compiled-in DeploymentProfile constants as Qt strings and builds the backend's SSL
 * configuration from the system defaults plus a CA bundle in the deployment resource.
 */
#include "deployment.h"

#include "deployment_profile.h"

#include <QFile>

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this file-scope helper.
static void initDeploymentResources()
{
    Q_INIT_RESOURCE(deployment);
}

namespace Deployment {

QString mainApiToken() { return QString::fromLatin1(DeploymentProfile::mainApiToken); }
QString whiteLabelToken() { return QString::fromLatin1(DeploymentProfile::whiteLabelToken); }
QString wireGuardServerPublicKey() { return QString::fromLatin1(DeploymentProfile::wireGuardServerPublicKey); }
quint64 cipherKey() { return DeploymentProfile::cipherKey; }
QString protectionCheckZone()
{
    return DeploymentProfile::protectionCheck ? QString::fromLatin1(DeploymentProfile::protectionCheckZone) : QString();
}

QList<QSslCertificate> backendCaCertificates()
{
    const QString resource = QString::fromLatin1(DeploymentProfile::backendCaResource);
    // No resource name, an unopenable file or unparsable PEM data all give an empty list, leaving
    // only the system CAs.
    if (resource.isEmpty())
        return {};
    initDeploymentResources();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QSslCertificate::fromData(file.readAll(), QSsl::Pem);
}

QSslConfiguration backendSslConfiguration()
{
    // Built once on first use; later calls return copies of that configuration.
    static const QSslConfiguration configuration = [] {
        QSslConfiguration result = QSslConfiguration::defaultConfiguration();
        result.addCaCertificates(backendCaCertificates());
        return result;
    }();
    return configuration;
}

} // namespace Deployment

BackendHosts BackendHosts::fromProfile()
{
    // Brace order follows the fields: main API, data, white label.
    return {QString::fromLatin1(DeploymentProfile::mainApiHost), QString::fromLatin1(DeploymentProfile::dataHost),
            QString::fromLatin1(DeploymentProfile::whiteLabelHost)};
}
