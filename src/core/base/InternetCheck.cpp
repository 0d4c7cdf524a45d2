#include "core/base/InternetCheck.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QTimer>

namespace quelta {
namespace {

bool systemReportsOffline()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false; // no backend on this system: let the probe decide
    return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Disconnected;
}

} // namespace

ProbeInternetCheck::ProbeInternetCheck(const QString &runDatabase, int timeoutMs)
    : timeoutMs_(timeoutMs)
{
    const QString environment = qEnvironmentVariable("QUELTA_INTERNET_PROBE");
    const QString chosen = environment.isEmpty() ? runDatabase : environment;
    chosen_ = !chosen.isEmpty();
    probe_ = QUrl(chosen_ ? chosen : QStringLiteral("http://www.msftconnecttest.com/connecttest.txt"));
}

bool ProbeInternetCheck::isOnline()
{
    if (!chosen_ && systemReportsOffline())
        return false;
    QNetworkAccessManager network;
    QNetworkRequest request(probe_);
    request.setTransferTimeout(timeoutMs_);
    QNetworkReply *reply = network.head(request);
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    // Any answer counts, an error status too: a cloud database answers its root with 404.
    const bool online = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    reply->deleteLater();
    return online;
}

} // namespace quelta
