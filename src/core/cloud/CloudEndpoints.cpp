#include "core/cloud/CloudEndpoints.h"

namespace quelta {
namespace {

const QString kIdentityHost = QStringLiteral("identitytoolkit.googleapis.com");
const QString kSecureTokenHost = QStringLiteral("securetoken.googleapis.com");
// Placeholders of the right shape: the build for the maker's project replaces them.
const QString kProductionDatabase = QStringLiteral("https://quelta-cloud-default-rtdb.europe-west1.firebasedatabase.app/");
const QString kProductionApiKey = QStringLiteral("AIzaSyQuelta_Placeholder_WebApiKey_0000");

// "host:port" as the SDKs' variables hold it (an IPv6 host in brackets) into an http root.
QUrl emulatorRoot(const QString &hostPort)
{
    return QUrl(QStringLiteral("http://%1/").arg(hostPort.trimmed()));
}

QUrl withTrailingSlash(QUrl url)
{
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

QString encodedValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

CloudEndpoints CloudEndpoints::production()
{
    CloudEndpoints endpoints;
    endpoints.identity = QUrl(QStringLiteral("https://") + kIdentityHost);
    endpoints.secureToken = QUrl(QStringLiteral("https://") + kSecureTokenHost);
    endpoints.database = QUrl(kProductionDatabase);
    endpoints.apiKey = kProductionApiKey;
    return endpoints;
}

CloudEndpoints CloudEndpoints::configured(const CloudOverrides &overrides)
{
    CloudEndpoints endpoints = production();
    const QString authHost = qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST");
    if (!authHost.trimmed().isEmpty())
        endpoints.setIdentityEmulator(emulatorRoot(authHost));
    const QString databaseHost = qEnvironmentVariable("FIREBASE_DATABASE_EMULATOR_HOST");
    if (!databaseHost.trimmed().isEmpty()) {
        // The emulator takes the database's name from ns=, production from the host.
        const QString name = endpoints.databaseName();
        endpoints.database = emulatorRoot(databaseHost);
        endpoints.ns = name;
    }
    if (!overrides.identityUrl.isEmpty())
        endpoints.setIdentityAddress(QUrl(overrides.identityUrl));
    if (!overrides.databaseUrl.isEmpty())
        endpoints.setDatabaseAddress(QUrl(overrides.databaseUrl));
    if (!overrides.apiKey.isEmpty())
        endpoints.apiKey = overrides.apiKey;
    return endpoints;
}

void CloudEndpoints::setIdentityEmulator(const QUrl &root)
{
    const QUrl base = withTrailingSlash(root);
    identity = base.resolved(QUrl(kIdentityHost));
    secureToken = base.resolved(QUrl(kSecureTokenHost));
}

void CloudEndpoints::setIdentityAddress(const QUrl &address)
{
    if (address.host() == kIdentityHost) {
        identity = address.adjusted(QUrl::StripTrailingSlash | QUrl::RemoveQuery);
        return;
    }
    setIdentityEmulator(address.adjusted(QUrl::RemoveQuery));
}

void CloudEndpoints::setDatabaseAddress(const QUrl &address)
{
    const QUrlQuery query(address);
    ns = query.queryItemValue(QStringLiteral("ns"), QUrl::FullyDecoded);
    database = withTrailingSlash(address.adjusted(QUrl::RemoveQuery));
}

QUrl CloudEndpoints::identityUrl(const QString &method) const
{
    QUrl url = identity;
    url.setPath(identity.path() + QStringLiteral("/v1/accounts:") + method);
    url.setQuery(QStringLiteral("key=") + encodedValue(apiKey));
    return url;
}

QUrl CloudEndpoints::tokenUrl() const
{
    QUrl url = secureToken;
    url.setPath(secureToken.path() + QStringLiteral("/v1/token"));
    url.setQuery(QStringLiteral("key=") + encodedValue(apiKey));
    return url;
}

QUrl CloudEndpoints::databaseUrl(const QStringList &segments, const QueryItems &query) const
{
    QStringList encoded;
    for (const QString &segment : segments)
        encoded.append(encodedValue(segment));
    QByteArray text = withTrailingSlash(database).toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment);
    text += encoded.join(QLatin1Char('/')).toLatin1() + ".json";
    QStringList items;
    if (!ns.isEmpty())
        items.append(QStringLiteral("ns=") + encodedValue(ns));
    for (const auto &[name, value] : query)
        items.append(name + QLatin1Char('=') + encodedValue(value));
    if (!items.isEmpty())
        text += '?' + items.join(QLatin1Char('&')).toLatin1();
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

QString CloudEndpoints::databaseName() const
{
    if (!ns.isEmpty())
        return ns;
    return database.host().section(QLatin1Char('.'), 0, 0);
}

} // namespace quelta
