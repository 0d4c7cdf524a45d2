#include "Broker.h"

#include "ProcessEnd.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace quelta::test {
namespace {

int freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

bool accepts(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    return socket.waitForConnected(200);
}

// The authority's and the server's certificates, kept short-lived and on P-256 keys, which are
// made in a moment.
constexpr const char *kOpenSslConfig = R"([req]
distinguished_name = subject
prompt = no
[subject]
CN = Quelta test authority
[authority]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[server]
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
authorityKeyIdentifier = keyid
subjectAltName = %1
)";

} // namespace

bool Certificates::openssl(const QStringList &arguments) const
{
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    // What openssl says is only of interest when it failed.
    qWarning("openssl %s: %s", qPrintable(arguments.join(u' ')), process.readAll().constData());
    return false;
}

bool Certificates::make(const QStringList &serverNames)
{
    if (!dir_.isValid() || serverNames.isEmpty())
        return false;
    QFile config(dir_.filePath(QStringLiteral("openssl.cnf")));
    if (!config.open(QIODevice::WriteOnly)
        || config.write(QString::fromLatin1(kOpenSslConfig).arg(serverNames.join(u',')).toUtf8()) <= 0)
        return false;
    config.close();
    const QStringList newKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    const QString commonName = serverNames.first().section(u':', 1);
    return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-config"), config.fileName(),
                               QStringLiteral("-extensions"), QStringLiteral("authority"), QStringLiteral("-days"), QStringLiteral("2"),
                               QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"), QStringLiteral("ca.pem")}
                   + newKey)
        && openssl(QStringList{QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-config"), config.fileName(),
                               QStringLiteral("-subj"), QStringLiteral("/CN=") + commonName, QStringLiteral("-keyout"),
                               QStringLiteral("server.key"), QStringLiteral("-out"), QStringLiteral("server.csr")}
                   + newKey)
        && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                    QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                    QStringLiteral("-set_serial"), QStringLiteral("2"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), config.fileName(), QStringLiteral("-extensions"), QStringLiteral("server"),
                    QStringLiteral("-out"), QStringLiteral("server.pem")});
}

Broker::~Broker()
{
    stop();
}

bool Broker::writeConfig(const QString &user, const QString &password)
{
    // Started by root, the broker would drop to its own user, which cannot read our folder.
    const passwd *account = getpwuid(getuid());
    QStringList lines = {QStringLiteral("listener %1 127.0.0.1").arg(port_), QStringLiteral("log_type all"),
                         QStringLiteral("user %1").arg(QString::fromLocal8Bit(account ? account->pw_name : "root")),
                         QStringLiteral("log_dest file %1").arg(dir_.filePath(QStringLiteral("broker.log"))),
                         QStringLiteral("persistence false")};
    if (user.isEmpty()) {
        lines << QStringLiteral("allow_anonymous true");
    } else {
        const QString passwords = dir_.filePath(QStringLiteral("passwords"));
        if (QProcess::execute(QStringLiteral("mosquitto_passwd"), {QStringLiteral("-b"), QStringLiteral("-c"), passwords, user, password}) != 0)
            return false;
        lines << QStringLiteral("allow_anonymous false") << QStringLiteral("password_file %1").arg(passwords);
    }
    // The settings above hold for every listener (per_listener_settings is false); the ones below
    // for the TLS listener alone.
    if (tlsPort_ != 0)
        lines << QStringLiteral("listener %1 127.0.0.1").arg(tlsPort_)
              << QStringLiteral("cafile %1").arg(certificates_.caFile())
              << QStringLiteral("certfile %1").arg(certificates_.certFile())
              << QStringLiteral("keyfile %1").arg(certificates_.keyFile());
    QFile config(dir_.filePath(QStringLiteral("mosquitto.conf")));
    return config.open(QIODevice::WriteOnly) && config.write(lines.join(u'\n').toUtf8() + '\n') > 0;
}

bool Broker::start(const QString &user, const QString &password)
{
    if (port_ == 0)
        port_ = freePort();
    if (!writeConfig(user, password))
        return false;
    // Debian installs the broker in /usr/sbin, which a user's PATH may lack.
    QString program = QStandardPaths::findExecutable(QStringLiteral("mosquitto"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("mosquitto"), {QStringLiteral("/usr/sbin")});
    process_.setProgram(program);
    process_.setArguments({QStringLiteral("-c"), dir_.filePath(QStringLiteral("mosquitto.conf"))});
    process_.start();
    if (!process_.waitForStarted(3000))
        return false;
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QThread::msleep(50)) {
        if (accepts(port_) && (tlsPort_ == 0 || accepts(tlsPort_)))
            return true;
    }
    return false;
}

bool Broker::startWithTls(const QStringList &serverNames)
{
    if (tlsPort_ == 0) {
        if (!certificates_.make(serverNames))
            return false;
        // Both ports are chosen before the broker binds either.
        QTcpServer plain;
        QTcpServer tls;
        if (!plain.listen(QHostAddress::LocalHost, 0) || !tls.listen(QHostAddress::LocalHost, 0))
            return false;
        port_ = plain.serverPort();
        tlsPort_ = tls.serverPort();
    }
    return start();
}

void Broker::stop()
{
    endProcess(process_);
}

QString Broker::log() const
{
    QFile file(dir_.filePath(QStringLiteral("broker.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace quelta::test
