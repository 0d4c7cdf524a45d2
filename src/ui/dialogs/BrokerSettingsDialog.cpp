#include "ui/dialogs/BrokerSettingsDialog.h"

#include "core/link/MqttClient.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace quelta::ui {

BrokerSettingsDialog::BrokerSettingsDialog(const MqttSettings &broker, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFServidorMQTT"));
    setWindowTitle(tr("Servidor MQTT"));
    host_ = new QLineEdit(broker.host, this);
    host_->setObjectName(QStringLiteral("EServidorMQTT"));
    port_ = new QSpinBox(this);
    port_->setObjectName(QStringLiteral("EPortMQTT"));
    port_->setRange(1, 65535);
    port_->setValue(broker.port);
    user_ = new QLineEdit(broker.userName, this);
    user_->setObjectName(QStringLiteral("EUsuariMQTT"));
    password_ = new QLineEdit(broker.password, this);
    password_->setObjectName(QStringLiteral("EPasswordMQTT"));
    password_->setEchoMode(QLineEdit::Password);
    tls_ = new QCheckBox(tr("Conexión cifrada (TLS)"), this);
    tls_->setObjectName(QStringLiteral("CBTLSMQTT"));
    tls_->setChecked(broker.tls);
    caFile_ = new QLineEdit(broker.caFile, this);
    caFile_->setObjectName(QStringLiteral("ECAMQTT"));
    caFile_->setPlaceholderText(tr("Certificados del sistema"));
    browse_ = new QPushButton(tr("Examinar..."), this);
    browse_->setObjectName(QStringLiteral("BBCAMQTT"));
    caFile_->setEnabled(broker.tls);
    browse_->setEnabled(broker.tls);
    connect(tls_, &QCheckBox::toggled, this, &BrokerSettingsDialog::tlsToggled);
    connect(browse_, &QPushButton::clicked, this, &BrokerSettingsDialog::browseCaFile);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty address cannot be connected to.
    connect(host_, &QLineEdit::textChanged, this, [this, buttons](const QString &text) {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });

    auto *form = new QFormLayout(this);
    form->addRow(tr("Servidor"), host_);
    form->addRow(tr("Puerto"), port_);
    form->addRow(tr("Usuario"), user_);
    form->addRow(tr("Contraseña"), password_);
    form->addRow(QString(), tls_);
    auto *caRow = new QHBoxLayout;
    caRow->addWidget(caFile_, 1);
    caRow->addWidget(browse_);
    form->addRow(tr("Certificado CA"), caRow);
    form->addRow(buttons);
}

// The port follows the choice while it is the default one of the other choice; a port of the
// installer's own stays.
void BrokerSettingsDialog::tlsToggled(bool on)
{
    if (port_->value() == defaultBrokerPort(!on))
        port_->setValue(defaultBrokerPort(on));
    caFile_->setEnabled(on);
    browse_->setEnabled(on);
}

void BrokerSettingsDialog::browseCaFile()
{
    const QString current = caFile_->text().trimmed();
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).path();
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Certificado CA"), folder,
                                                        tr("Certificados (*.pem *.crt *.cer);;Todos los archivos (*)"));
    if (!chosen.isEmpty())
        caFile_->setText(chosen);
}

MqttSettings BrokerSettingsDialog::broker() const
{
    MqttSettings broker;
    broker.host = host_->text().trimmed();
    broker.port = port_->value();
    broker.userName = user_->text();
    broker.password = password_->text();
    broker.tls = tls_->isChecked();
    broker.caFile = caFile_->text().trimmed();
    return broker;
}

} // namespace quelta::ui
