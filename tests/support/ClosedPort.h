#pragma once

#include <QTcpSocket>

namespace quelta::test {

// A loopback port that refuses every connection for as long as this object lives: a socket bound to
// it that never listens. Nothing else can take the port meanwhile, as it could one found free and
// let go.
class ClosedPort
{
public:
    ClosedPort() { socket_.bind(QHostAddress::LocalHost, 0); }
    // 0 when no port could be bound.
    quint16 port() const { return socket_.localPort(); }

private:
    QTcpSocket socket_;
};

} // namespace quelta::test
