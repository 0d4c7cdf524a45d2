#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quelta {
struct MqttSettings;
}

namespace quelta::ui {

// The MQTT broker of remote sessions: its address, port, the account the program signs in with,
// and whether the link is TLS, with the authority its certificate is checked against.
class BrokerSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    BrokerSettingsDialog(const MqttSettings &broker, QWidget *parent);

    // The endpoint and account as edited; the client identifier is left to the caller.
    MqttSettings broker() const;

private:
    void tlsToggled(bool on);
    void browseCaFile();

    QLineEdit *host_ = nullptr;
    QSpinBox *port_ = nullptr;
    QLineEdit *user_ = nullptr;
    QLineEdit *password_ = nullptr;
    QCheckBox *tls_ = nullptr;
    QLineEdit *caFile_ = nullptr;
    QPushButton *browse_ = nullptr;
};

} // namespace quelta::ui
