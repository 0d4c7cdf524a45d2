#include "core/base/InternetCheck.h"

#include "ClosedPort.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace quelta;

namespace {

// A local web server that answers every request with an empty page of the given status.
class AnsweringServer : public QTcpServer
{
public:
    explicit AnsweringServer(const QByteArray &status)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this, status] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket, status] {
                socket->readAll();
                socket->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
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
    // cloud answers on a machine with no route out. Any answer counts, as a database answers its
    // root with "404 Not Found".
    void aChosenProbeDecides_data()
    {
        QTest::addColumn<bool>("fromEnvironment");
        QTest::addColumn<bool>("answering");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("run's database, answering") << false << true << QByteArray("200 OK");
        QTest::newRow("run's database, not found") << false << true << QByteArray("404 Not Found");
        QTest::newRow("run's database, closed") << false << false << QByteArray("200 OK");
        QTest::newRow("environment, answering") << true << true << QByteArray("200 OK");
        QTest::newRow("environment over the run's database") << true << false << QByteArray("200 OK");
    }
    void aChosenProbeDecides()
    {
        QFETCH(bool, fromEnvironment);
        QFETCH(bool, answering);
        QFETCH(QByteArray, status);
        AnsweringServer server(status);
        const test::ClosedPort closed;
        QVERIFY(closed.port() != 0);
        const QString closedUrl = QStringLiteral("http://127.0.0.1:%1/").arg(closed.port());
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
