#include "core/base/InternetCheck.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace quelta;

namespace {

// A local web server that answers every request with an empty 200.
class AnsweringServer : public QTcpServer
{
public:
    AnsweringServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }
};

} // namespace

class TestInternetCheck : public QObject
{
    Q_OBJECT

private slots:
    // A probe chosen for the run decides alone, whatever the system says of its network: a local
    // cloud answers on a machine with no route out.
    void aChosenProbeDecides_data()
    {
        QTest::addColumn<bool>("fromEnvironment");
        QTest::addColumn<bool>("answering");
        QTest::newRow("run's database, answering") << false << true;
        QTest::newRow("run's database, closed") << false << false;
        QTest::newRow("environment, answering") << true << true;
        QTest::newRow("environment over the run's database") << true << false;
    }
    void aChosenProbeDecides()
    {
        QFETCH(bool, fromEnvironment);
        QFETCH(bool, answering);
        AnsweringServer server;
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString closedUrl = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
        closed.close();
        const QString probe = answering ? server.url() : closedUrl;
        if (fromEnvironment)
            qputenv("QUELTA_INTERNET_PROBE", probe.toLatin1());
        else
            qunsetenv("QUELTA_INTERNET_PROBE");
        // From the environment, the run's database is the other address: the environment wins.
        ProbeInternetCheck check(fromEnvironment ? (answering ? closedUrl : server.url()) : probe, 3000);
        QCOMPARE(check.isOnline(), answering);
        qunsetenv("QUELTA_INTERNET_PROBE");
    }
};

QTEST_GUILESS_MAIN(TestInternetCheck)
#include "test_internet_check.moc"
