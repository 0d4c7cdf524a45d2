#include "PanelFixture.h"

#include <QtTest>

using namespace quelta;
using namespace quelta::test;

class TestPanelEventLists : public QObject
{
    Q_OBJECT

private slots:
    // The list as the device writes it; the read gives it as "key: {json}" lines. A comma or a
    // colon in a text is part of it; an entry that is not an event ends the list.
    void bcListFromTheCloud()
    {
        PanelFixture f(QStringLiteral("BC600"));
        f.format.shortTimeFormat = QStringLiteral("hh:mm");
        const QString time = QString::number(QDateTime(QDate(2026, 5, 1), QTime(14, 5)).toSecsSinceEpoch(), 16);
        f.source.records.insert(QStringLiteral("Equipments/3A0F2C1B84D95E07/BC600/Events/Fault"),
                                QStringLiteral(R"({"00010012_FFF": {"time": "%1", "eventText": "Fault", "zoneText": "Kitchen", "elementText": ""},)"
                                               R"( "00020120_003": {"time": "%1", "eventText": "Open loop", "zoneText": "Hall, floor 2",)"
                                               R"( "elementText": "Detector 'A': 3"}, "count": 2,)"
                                               R"( "00030007_001": {"time": "%1", "eventText": "Fault"}})")
                                    .arg(time)
                                    .toUtf8());
        f.display.setCounter(QStringLiteral("LNumBC600Avaries"), 2);
        f.events.selectBcCounter(PanelFamily::Bc600, 4);
        QCOMPARE(f.display.control(QStringLiteral("LNumBC600")).caption, QStringLiteral("2     Averías"));
        QCOMPARE(f.display.lines(QStringLiteral("REBC600")),
                 (QStringList{"  12      Fault   14:05", "  \tKitchen", "  \t", QString(75, u'-'),
                              "  120/003 Open loop   14:05", "  \tHall, floor 2", "  \tDetector A: 3"}));
        QCOMPARE(f.display.control(QStringLiteral("REBC600")).font, colour::red);

        // A counter at zero shows an empty blue box.
        f.events.selectBcCounter(PanelFamily::Bc600, 1);
        QVERIFY(f.display.lines(QStringLiteral("REBC600")).isEmpty());
        QCOMPARE(f.display.control(QStringLiteral("REBC600")).font, colour::blue);
    }

    void bcNoticeReloadsOnlyTheSelectedList()
    {
        PanelFixture f(QStringLiteral("BC600"));
        f.display.setCounter(QStringLiteral("LNumBC600Avaries"), 1);
        f.events.selectBcCounter(PanelFamily::Bc600, 4);
        f.source.reads.clear();
        f.events.Event_Central_BC(PanelFamily::Bc600, QStringLiteral("0001"));
        QVERIFY(f.source.reads.isEmpty());
        f.events.Event_Central_BC(PanelFamily::Bc600, QStringLiteral("0004"));
        QCOMPARE(f.source.reads.size(), 1);
    }

    void syncroLines_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fire in a zone") << "1|00|05|1|03|Kitchen"
                                        << QStringList{"FUEGO: \t* FUEGO: ZONA  03 *", "AD=005.00   LP=1   CENT= 01", "Kitchen"};
        QTest::newRow("short circuit on the loop") << "6|1C|01|2|00|x"
                                                   << QStringList{"AVERÍA: \t* AVERÍA:  *", "LOOP= 2   CENT= 1", "Corto circuito en lazo"};
        QTest::newRow("zone disabled") << "7|00|00|1|04|x"
                                       << QStringList{"DESACTIVACIÓN: \t* DESACTIVACIÓN:  *", "ZONA=4", "desactivado zona"};
        QTest::newRow("supervised sounder") << "6|12|02|1|00|x"
                                            << QStringList{"AVERÍA: \t* AVERIAS: ACUSTICO 3 ZONA 0 *", "Avería de salida supervisada"};
        QTest::newRow("kind without caption") << "12|00|05|1|03|x" << QStringList{};
        QTest::newRow("five fields") << "1|00|05|1|03" << QStringList{};
    }
    void syncroLines()
    {
        QFETCH(QString, payload);
        QFETCH(QStringList, lines);
        PanelFixture f(QStringLiteral("Syncro"));
        f.events.Event_Central_Syncro(payload);
        QCOMPARE(f.display.lines(QStringLiteral("MSyncroPantalla")), lines);
    }

    // Each list as the device writes it, its events "key": {"eventText": text}, read as the cloud
    // read gives them.
    void listsFromTheCloud_data()
    {
        QTest::addColumn<QString>("central");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Syncro") << "Syncro" << "Syncro/Events/Test"
                                << QByteArray(R"({"0009000A0102": {"eventText": "Hall"}, "000100050101": {"eventText": "Kitchen"}})")
                                << QStringList{"\t* MODO DE PRUEBA *", "ZONA=2   CENT=1", "Modo de prueba audible",
                                               "\t* FUEGO: ZONA  01 *", "AD=005.00   LP=2   CENT= 01", "Kitchen"};
        QTest::newRow("AD300") << "AD300" << "Syncro/Events/Fault"
                               << QByteArray(R"({"00010105010203": {"eventText": "Detector optico planta baja, pasillo"}})")
                               << QStringList{"Evento: 1 de 1", "\t** RESPUESTA DOBLE **",
                                              "Cent : 2\tZona : 3  Detector optico plan", "Lazo: 1\tDir.  : 5  ta baja, pasillo", " "};
        QTest::newRow("ID3000") << "ID3000" << "Syncro/Events/Fire"
                                << QByteArray(R"({"0001EVTDET02017": {"eventText": "TIPO  03 PUNT Kitchen"}})")
                                << QStringList{QStringLiteral("Alarma: ZONA   17") + QString(36, u' '),
                                               "DESCRIPCION: ID3000           L2  DET", "Kitchen", "Sensor Óptico (Fotoeléctrico)", ""};
        QTest::newRow("Bosch") << "Bosch" << "Bosch/Events/Fire"
                               << QByteArray(R"({"000100A302": {"eventText": "Pulsador"}, "0002010F00": {"eventText": "Sala"}})")
                               << QStringList{"Fuego\tDirección lógica\t0163-02", "#001", "", "Fuego\tDirección lógica\t0271-00", "#002"};
    }
    void listsFromTheCloud()
    {
        QFETCH(QString, central);
        QFETCH(QString, list);
        QFETCH(QByteArray, record);
        QFETCH(QStringList, lines);
        PanelFixture f(central);
        f.source.records.insert(QStringLiteral("Equipments/3A0F2C1B84D95E07/") + list, record);
        const QString kind = list.section(u'/', -1);
        QStringList shown;
        if (central == QLatin1String("Syncro")) {
            shown = f.events.AgafaEventsSyncro(kind).split(QStringLiteral("\r\n"));
        } else if (central == QLatin1String("AD300")) {
            f.events.AgafaEventsAD300(kind, 1);
            shown = f.display.lines(QStringLiteral("MAD300"));
        } else if (central == QLatin1String("ID3000")) {
            f.events.AgafaEventsID3000(kind);
            shown = f.display.lines(QStringLiteral("REID3000Pantalla"));
        } else {
            f.events.AgafaEventsAvenarBosch(kind, QStringLiteral("Fuego"));
            shown = f.display.lines(QStringLiteral("REAvenarBoschPantalla"));
        }
        QCOMPARE(shown, lines);
    }

    void id3000Event()
    {
        PanelFixture f(QStringLiteral("ID3000"));
        f.events.Event_Central_ID3000(QStringLiteral("0001EVTDET02017: {eventText:TIPO  03 PUNT Kitchen"));
        QCOMPARE(f.display.lines(QStringLiteral("REID3000Pantalla")),
                 (QStringList{QStringLiteral("Alarma: ZONA   17") + QString(36, u' '), "DESCRIPCION: ID3000           L2  DET",
                              "Kitchen", "Sensor Óptico (Fotoeléctrico)", ""}));
        const DisplayLine heading = f.display.control(QStringLiteral("REID3000Pantalla")).lines->first();
        QVERIFY(heading.bold);
        QCOMPARE(heading.colour, colour::black);
        QCOMPARE(f.display.control(QStringLiteral("REID3000Pantalla")).fill, colour::darkYellow);
    }

    void noticesNeedTheStatusScreenAndAnIdentifier()
    {
        PanelFixture f(QStringLiteral("Syncro"));
        f.views.setPanelmostrat(View::Programacio);
        f.events.Event_Central_Syncro(QStringLiteral("1|00|05|1|03|Kitchen"));
        f.views.setPanelmostrat(View::Estat);
        f.link.identConnectar.clear();
        f.events.Event_Central_Syncro(QStringLiteral("1|00|05|1|03|Kitchen"));
        QVERIFY(f.display.lines(QStringLiteral("MSyncroPantalla")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPanelEventLists)
#include "test_panel_event_lists.moc"
