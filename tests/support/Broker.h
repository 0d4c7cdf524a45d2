#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace quelta::test {

// A throwaway certificate authority and a server certificate it signed, made with the openssl
// command in a folder of their own: what a TLS broker presents and what its clients trust.
class Certificates
{
public:
    // The names a certificate for this machine's loopback broker carries.
    static QStringList localNames() { return {QStringLiteral("DNS:localhost"), QStringLiteral("IP:127.0.0.1")}; }

    // The server's certificate names these subjects ("DNS:localhost", "IP:127.0.0.1").
    bool make(const QStringList &serverNames = localNames());
    QString caFile() const { return dir_.filePath(QStringLiteral("ca.pem")); }
    QString certFile() const { return dir_.filePath(QStringLiteral("server.pem")); }
    QString keyFile() const { return dir_.filePath(QStringLiteral("server.key")); }

private:
    bool openssl(const QStringList &arguments) const;

    QTemporaryDir dir_;
};

// A real mosquitto broker on a free loopback port, with its own configuration and a log that the
// tests read (every packet is logged). Optionally with a password file: then only that user is let in.
class Broker
{
public:
    Broker() = default;
    ~Broker();
    Broker(const Broker &) = delete;
    Broker &operator=(const Broker &) = delete;

    // Starts the broker and waits until it accepts connections. With a user, anonymous clients are
    // refused.
    bool start(const QString &user = {}, const QString &password = {});
    // As start(), with a TLS listener on a second free port besides the plain one (which clients
    // that need no TLS, such as the simulated device, keep using). Its certificate names these
    // subjects and is signed by a throwaway authority, whose certificate is caFile().
    bool startWithTls(const QStringList &serverNames = Certificates::localNames());
    void stop();
    int port() const { return port_; }
    int tlsPort() const { return tlsPort_; }
    QString caFile() const { return certificates_.caFile(); }
    // The broker's log so far.
    QString log() const;

private:
    bool writeConfig(const QString &user, const QString &password);

    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    int tlsPort_ = 0; // 0: no TLS listener
    Certificates certificates_;
};

} // namespace quelta::test
