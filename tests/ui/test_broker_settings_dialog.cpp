#include "ui/dialogs/BrokerSettingsDialog.h"

#include "core/link/MqttClient.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace quelta;
using quelta::ui::BrokerSettingsDialog;

class TestBrokerSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // The port follows the TLS box while it is the other choice's default; a port of the
    // installer's own is left alone either way.
    void thePortFollowsTheTlsChoice_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("afterToggle");
        QTest::addColumn<int>("afterSecondToggle");
        QTest::newRow("plain default, checked") << false << 1883 << 8883 << 1883;
        QTest::newRow("TLS default, unchecked") << true << 8883 << 1883 << 8883;
        QTest::newRow("own plain port") << false << 1884 << 1884 << 1884;
        QTest::newRow("own TLS port") << true << 443 << 443 << 443;
    }
    void thePortFollowsTheTlsChoice()
    {
        QFETCH(bool, tls);
        QFETCH(int, port);
        QFETCH(int, afterToggle);
        QFETCH(int, afterSecondToggle);
        MqttSettings broker;
        broker.host = QStringLiteral("broker.example");
        broker.port = port;
        broker.tls = tls;
        BrokerSettingsDialog dialog(broker, nullptr);
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("CBTLSMQTT"));
        auto *portBox = dialog.findChild<QSpinBox *>(QStringLiteral("EPortMQTT"));
        QVERIFY(box && portBox);
        QCOMPARE(box->isChecked(), tls);
        QCOMPARE(portBox->value(), port);
        box->click();
        QCOMPARE(portBox->value(), afterToggle);
        QCOMPARE(dialog.broker().tls, !tls);
        QCOMPARE(dialog.broker().port, afterToggle);
        box->click();
        QCOMPARE(portBox->value(), afterSecondToggle);
        QCOMPARE(dialog.broker().tls, tls);
    }

    // The authority's file is edited only for TLS, and comes back with the rest of the broker.
    void theCaFileGoesWithTls()
    {
        MqttSettings broker;
        broker.host = QStringLiteral("broker.example");
        broker.caFile = QStringLiteral("/etc/quelta/ca.pem");
        BrokerSettingsDialog dialog(broker, nullptr);
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("CBTLSMQTT"));
        auto *caFile = dialog.findChild<QLineEdit *>(QStringLiteral("ECAMQTT"));
        auto *browse = dialog.findChild<QPushButton *>(QStringLiteral("BBCAMQTT"));
        QVERIFY(box && caFile && browse);
        QVERIFY(!caFile->isEnabled());
        QVERIFY(!browse->isEnabled());
        box->click();
        QVERIFY(caFile->isEnabled());
        QVERIFY(browse->isEnabled());
        QTest::keyClicks(caFile, QStringLiteral(".new"));
        const MqttSettings edited = dialog.broker();
        QVERIFY(edited.tls);
        QCOMPARE(edited.caFile, QStringLiteral("/etc/quelta/ca.pem.new"));
        QCOMPARE(edited.host, QStringLiteral("broker.example"));
        QCOMPARE(edited.port, 8883);
    }
};

QTEST_MAIN(TestBrokerSettingsDialog)
#include "test_broker_settings_dialog.moc"
