// The status and panel screens' cloud, against quelta-cloudsim: the doors' buttons, permission and
// state as the signed-in user's records give them, the event entry an order posts, the BC600 event
// lists as the device writes them, and what a read without the cloud shows. Off line nothing is
// asked.

#include "CloudSim.h"
#include "PseudoTerminal.h"
#include "ShellHarness.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace quelta;

namespace {

const QString kDevice = QStringLiteral("QZ-DOORS-1");
const QString kPanelDevice = QStringLiteral("3A0F2C1B84D96A11");

// A BC600 device's event lists are keyed by zone and element, the time in hexadecimal Unix time.
const QByteArray kSeed = R"({"database": {
    "Users": {"demo-installer": {"companyKey": "Demo", "Modulos": {"QZ-DOORS-1":
        {"numButtonsEnabled": 2, "b1Enabled": true, "B3ENABLED": "true", "enabled": true}}}},
    "Equipments": {"QZ-DOORS-1": {"Users": {"demo-installer": true}, "ButtonStatus": {"1": "OPEN"}, "OpenStatus": "CLOSED"},
        "3A0F2C1B84D96A11": {"BC600": {"Events": {"Fault": {"00010012_FFF":
            {"time": "69F496EC", "eventText": "Avería", "zoneText": "Cocina, planta 1", "elementText": ""}}}}}}},
    "accounts": [{"email": "instalador@quelta.test", "password": "quelta-demo", "emailVerified": true, "localId": "demo-installer"}]})";

const QString kNoCloud = QStringLiteral("Error de conexión con el servidor\r\nCompruebe la conexión a internet");

} // namespace

class TestStatusCloud : public QObject
{
    Q_OBJECT

    test::CloudSim sim_;
    std::unique_ptr<test::ShellHarness> harness_;

    Shell &shell() { return *harness_->shell; }
    StatusCloud &cloud() { return shell().screens().statusCloud(); }

    void signIn()
    {
        CloudAccess &access = shell().context().cloud();
        access.state().EmpresaEmail = QStringLiteral("instalador@quelta.test");
        access.state().EmpresaPassword = QStringLiteral("quelta-demo");
        access.ConnexioFireBase();
        QVERIFY(access.CheckAndCreateRealTimeDBClass());
    }

private slots:
    void init()
    {
        QVERIFY(sim_.start(kSeed));
        harness_ = std::make_unique<test::ShellHarness>();
        harness_->endpoints = test::localCloud(sim_.url());
        harness_->create();
        shell().device().link().identConnectar = kDevice;
    }

    void cleanup()
    {
        harness_.reset();
        sim_.stop();
    }

    void theDoorsFollowTheUsersRecords()
    {
        signIn();
        QCOMPARE(cloud().AgafaNumBotons(), 2);
        QCOMPARE(cloud().AgafaBotonsMarcats(), QStringLiteral("1,0,1,0"));
        QVERIFY(cloud().AgafaPotObrirPortes());
        QCOMPARE(cloud().AgafaEstatPortes(1), QStringLiteral("OPEN"));
        QCOMPARE(cloud().AgafaEstatPortes(2), QStringLiteral("CLOSED"));
        QCOMPARE(cloud().ErrorFirebase(), QString());
        QCOMPARE(cloud().userKey(), QStringLiteral("demo-installer"));
    }

    // An order to the panel appends its entry with the time in UTC, as the history reads it.
    void anOrderPostsItsHistoryEntry()
    {
        test::PseudoTerminal port;
        shell().device().channel().serial().setPortName(port.slavePath());
        QVERIFY(shell().device().channel().serial().open());
        signIn();
        LinkState &link = shell().device().link();
        link.central = QStringLiteral("BC600");
        link.connex_Quelta_Agui = 2;
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        shell().panels().orders().byOrderName(QStringLiteral("Rearme"));
        const QJsonObject events = sim_.read(QStringLiteral("Events/") + kDevice).toObject();
        QCOMPARE(events.size(), 1);
        const QJsonObject entry = events.begin()->toObject();
        QCOMPARE(entry.value(QLatin1String("EventId")).toString(), QStringLiteral("77000"));
        QCOMPARE(entry.value(QLatin1String("UserMail")).toString(), QStringLiteral("instalador@quelta.test"));
        QCOMPARE(entry.value(QLatin1String("UserId")).toString(), QStringLiteral("demo-installer"));
        const QString created = entry.value(QLatin1String("Created")).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$")).match(created).hasMatch(),
                 qPrintable(created));
        QDateTime moment = QDateTime::fromString(created, QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"));
        moment.setTimeZone(QTimeZone::utc());
        QVERIFY(moment >= before && moment <= QDateTime::currentDateTimeUtc().addSecs(1));
    }

    // A read without the cloud: each says so with the read's error and one line break, and the
    // doors take the defaults.
    void doorsWithoutTheCloud()
    {
        signIn();
        sim_.stop();
        shell().screens().doors().MostraPEstatPortes(true, QSize(800, 400));
        QVERIFY(!harness_->prompter.asked.isEmpty());
        for (const DialogRequest &asked : std::as_const(harness_->prompter.asked)) {
            QCOMPARE(asked.caption, QStringLiteral("ERROR"));
            QCOMPARE(asked.message, kNoCloud);
            QCOMPARE(asked.autoCloseSeconds, 8);
        }
        QVERIFY(shell().screens().doors().door(1).shown);
    }

    // A counter shows the device's list; a "C4" notice in a status frame reloads it.
    void bc600ListsFromTheCloud()
    {
        signIn();
        LinkState &link = shell().device().link();
        link.identConnectar = kPanelDevice;
        link.central = QStringLiteral("BC600");
        shell().context().views().setPanelmostrat(View::Estat);
        StatusFrameDecoder &decoder = shell().screens().decoder();
        const PanelDisplay &display = shell().panels().display();
        const QString time = shell().context().format().shortTime(QDateTime::fromSecsSinceEpoch(0x69F496EC).time());
        const QStringList first = {"  12      Avería   " + time, "  \tCocina, planta 1", "  \t"};

        decoder.Llegir_In(QStringLiteral("{#A4:0|0|0|0|1|0|0|1}"));
        QVERIFY(shell().panels().controlClicked(QStringLiteral("PBC600Avaries")));
        QCOMPARE(display.lines(QStringLiteral("REBC600")), first);

        QVERIFY(sim_.write(QStringLiteral("Equipments/%1/BC600/Events/Fault/00020120_003").arg(kPanelDevice),
                           R"({"time": "69F496EC", "eventText": "Lazo abierto", "zoneText": "Vestíbulo", "elementText": "Detector 3"})"));
        decoder.Llegir_In(QStringLiteral("{#A4:0|0|0|0|2|0|0|1#C4:0004}"));
        QCOMPARE(display.lines(QStringLiteral("REBC600")),
                 first + (QStringList{QString(75, u'-'), "  120/003 Lazo abierto   " + time, "  \tVestíbulo", "  \tDetector 3"}));
        QVERIFY(harness_->prompter.asked.isEmpty());

        sim_.stop();
        QVERIFY(shell().panels().controlClicked(QStringLiteral("LNumBC600Avaries")));
        QVERIFY(display.lines(QStringLiteral("REBC600")).isEmpty());
        QCOMPARE(harness_->prompter.asked.size(), 1);
        QCOMPARE(harness_->prompter.asked.first().message, kNoCloud);
    }

    // Not signed in (off line): the defaults of an unreadable record, no dialog, nothing posted.
    void offLineNothingIsAsked()
    {
        QCOMPARE(cloud().AgafaNumBotons(), 0);
        QCOMPARE(cloud().AgafaBotonsMarcats(), QStringLiteral("1,0,0,0"));
        QVERIFY(!cloud().AgafaPotObrirPortes());
        cloud().ActualitzaEventsRTDB(kDevice, QStringLiteral("Orden"), QStringLiteral("77000"));
        QVERIFY(sim_.read(QStringLiteral("Events")).isNull());
        QCOMPARE(shell().panels().eventLists().AgafaBuzzerAndNums(), QString());
        QVERIFY(harness_->prompter.asked.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStatusCloud)
#include "test_status_cloud.moc"
