#include "core/session/DeviceSession.h"

#include "core/base/Prompter.h"
#include "core/link/PortAccess.h"
#include "core/session/ProgramContext.h"

#include <QRandomGenerator>

namespace quelta {

DeviceSession::DeviceSession(ProgramContext &context, QObject *parent)
    : QObject(parent)
    , context_(context)
    , channel_(link_, context.trace())
    , dispatcher_(link_, context.trace())
    , supervisor_(link_, channel_, context.statusBar(), context.activity(), context.views(), context.prompter(),
                  [&context] { return context.windowTitle(); })
    , lock_(link_, channel_, context.statusBar(), context.prompter())
    , mqtt_(link_, context.trace())
    , ownClientId_(QStringLiteral("quelta-") + QString::number(QRandomGenerator::global()->generate64(), 16))
{
    connect(&channel_, &CommandChannel::received, &dispatcher_, &ReplyDispatcher::ComPortRxChar);
    connect(&channel_, &CommandChannel::messageReceived, &dispatcher_, &ReplyDispatcher::RebutIP);
    connect(&channel_, &CommandChannel::panelBytesReceived, &dispatcher_, &ReplyDispatcher::RebutIPCentral);
    connect(&channel_, &CommandChannel::writeFailed, &supervisor_, &LinkSupervisor::portWriteFailed);
    connect(&channel_, &CommandChannel::remoteSendFailed, this, &DeviceSession::remoteSendFailed);
    connect(&supervisor_, &LinkSupervisor::clearAllFields, this, &DeviceSession::clearFields);
    connect(&dispatcher_, &ReplyDispatcher::versionReplyArrived, &supervisor_, &LinkSupervisor::versionReplyArrived);
    connect(&dispatcher_, &ReplyDispatcher::remoteLineArrived, &supervisor_, &LinkSupervisor::remoteLineArrived);
    connect(&mqtt_, &Transport::stateChanged, this, &DeviceSession::followRemoteSession);
    // The probe's answer is awaited by supervision, slowly, as the broker's round trip asks.
    connect(&mqtt_, &MqttTransport::probeSent, &supervisor_, [this] { supervisor_.startSupervision(8000); });
}

MqttSettings DeviceSession::broker() const
{
    const ConfigInicial &values = context_.settings().values();
    MqttSettings broker;
    if (brokerForThisRun_) {
        broker = *brokerForThisRun_;
    } else {
        broker.host = values.brokerHost;
        broker.port = values.brokerPort;
        broker.userName = values.brokerUser;
        broker.password = values.brokerPassword;
        broker.tls = values.brokerTls;
        broker.caFile = values.brokerCaFile;
    }
    // The cloud user's identifier names the client, as the broker's access rules expect.
    const QString &userId = context_.cloud().state().CodiReg;
    if (broker.clientId.isEmpty())
        broker.clientId = userId.isEmpty() ? ownClientId_ : userId;
    return broker;
}

void DeviceSession::storeBroker(const MqttSettings &broker)
{
    ConfigInicial &values = context_.settings().values();
    values.brokerHost = broker.host;
    values.brokerPort = broker.port;
    values.brokerUser = broker.userName;
    values.brokerPassword = broker.password;
    values.brokerTls = broker.tls;
    values.brokerCaFile = broker.caFile;
    context_.settings().GuardarConfigInicial();
    brokerForThisRun_.reset();
}

void DeviceSession::BConnectarMQTTClick()
{
    // Supervision waits for the probe, which the subscriptions' acknowledgement sends.
    supervisor_.stopSupervision();
    mqtt_.setBroker(broker());
    channel_.activate(mqtt_);
    mqtt_.open();
}

// A device linked on the port is locked and silenced first, so that only the remote device talks.
void DeviceSession::openRemoteSession(const QString &identifier)
{
    if (link_.isLocal() && link_.circuittrobat) {
        leaveLocalDevice();
        link_.circuit = link_.circuittrobat = false;
        emit clearAllFields();
    }
    link_.identConnectar = identifier.trimmed();
    BConnectarMQTTClick();
}

bool DeviceSession::connectRemote(const QString &identifier)
{
    if (link_.circuit && link_.isLocal()) {
        context_.prompter().ElMeuMessageDlg(dialog::warning(
            tr("Hay un equipo conectado al puerto USB.\r\nDesconecte el puerto USB antes de conectar por internet")));
        return false;
    }
    openRemoteSession(identifier);
    return true;
}

void DeviceSession::BBConnectarRemotClick(const QString &identifier)
{
    if (mqtt_.state() == Transport::State::Open)
        DesconnectarMQTT();
    else
        connectRemote(identifier);
}

// A refused session leaves the program on the local side; a lost one also forgets the device.
// A session reopened after a message without a topic leaves the screen as it was.
void DeviceSession::followRemoteSession(Transport::State state)
{
    if (state == Transport::State::Open) {
        channel_.activate(mqtt_);
        if (!mqtt_.reconnecting())
            remoteSessionEstablished();
    } else if (state == Transport::State::Closed && link_.isRemote()) {
        channel_.activate(channel_.serial());
    } else if (state == Transport::State::Lost && !mqtt_.reconnecting()) {
        resetAfterLostSession();
    }
}

// A command that could not be published ends the session as a lost broker does, but the
// installer's edits are kept. It is reported once the handler that sent the command has returned.
void DeviceSession::remoteSendFailed()
{
    if (keepConfiguration_)
        return;
    keepConfiguration_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            context_.prompter().ElMeuMessageDlg(dialog::warning(tr("Se ha cortado la comunicación con el equipo Quelta")));
            if (link_.isRemote())
                channel_.endRemoteSession();
            // A client already off the broker ends no session by closing: it is reset here.
            if (link_.isRemote())
                resetAfterLostSession();
        },
        Qt::QueuedConnection);
}

// Back to no device; a session ending on a failed send keeps the installer's configuration.
void DeviceSession::clearFields()
{
    if (keepConfiguration_)
        emit clearAllButConfiguration();
    else
        emit clearAllFields();
}

void DeviceSession::remoteSessionEstablished()
{
    keepConfiguration_ = false;
    StatusBar &bar = context_.statusBar();
    bar.setPanel(0, tr("Conectando"));
    bar.setPanel(1, tr("Conectando con el circuito"));
    bar.startProgress();
    link_.comunicacioLocal = false;
    emit remoteSessionOpened();
    supervisor_.BBLlegirEstatClick();
}

// The program goes back to the local link, unless the editors hold an imported template that is
// waiting for the device: then the broker keeps being retried.
void DeviceSession::resetAfterLostSession()
{
    channel_.activate(channel_.serial());
    supervisor_.remoteConnectionLost();
    emit remoteSessionLost();
    if (!link_.plantillaImportada)
        switchToLocal();
    context_.views().setPanelmostrat(View::Estat);
    keepConfiguration_ = false;
}

void DeviceSession::startLink()
{
    supervisor_.setState(LinkSupervisor::SessionState::NoConnection);
    link_.comunicacioLocal = true;
    supervisor_.start();
}

void DeviceSession::openPortAndIdentify()
{
    supervisor_.reopenAndIdentify(100);
}

void DeviceSession::close()
{
    supervisor_.stopSupervision();
    if (link_.isLocal() && link_.circuittrobat)
        leaveLocalDevice();
    else if (link_.isRemote())
        channel_.endRemoteSession();
}

// Lock the device again and silence its frames before letting the port go.
void DeviceSession::leaveLocalDevice()
{
    channel_.escriu_port(CommandChannel::localFrame(QStringLiteral("cdp=*")));
    delay(100);
    channel_.closePort();
}

void DeviceSession::CCBPortClick(const QString &name)
{
    SerialTransport &serial = channel_.serial();
    channel_.closePort();
    serial.setPortName(name);
    if (!name.isEmpty() && !serial.open()) {
        if (const QString refused = portRefusedText(name); !refused.isEmpty())
            context_.prompter().ElMeuMessageDlg(dialog::warning(refused));
    }
    context_.settings().values().port = name;
    context_.settings().GuardarConfigInicial();
}

// Why the chosen port could not be opened, and what to do; empty when the port's own error says
// nothing an installer can act on.
QString DeviceSession::portRefusedText(const QString &name) const
{
    switch (portRefusal(channel_.serial().openError(), name)) {
    case PortRefusal::NotFound:
        return tr("No se puede abrir este puerto\r\nDesconecte el cable y vuelva a conectarlo");
    case PortRefusal::NotPermitted:
        return tr("No tiene permiso para abrir el puerto %1\r\nAñada su usuario al grupo %2 (sudo usermod -aG %2 $USER) "
                  "y vuelva a iniciar la sesión")
            .arg(name, portAccessGroup(name));
    case PortRefusal::Busy:
        return tr("El puerto %1 está en uso por otro programa\r\nCiérrelo y vuelva a intentarlo").arg(name);
    case PortRefusal::None:
    case PortRefusal::Other:
        break;
    }
    return {};
}

// The device left behind is locked again; the one now on the port is asked who it is.
void DeviceSession::CCBPortChange()
{
    channel_.escriu_port(CommandChannel::localFrame(QStringLiteral("cdp=*")));
    channel_.serial().open();
    context_.settings().GuardarConfigInicial();
    link_.protegit = false;
    clearFields();
    channel_.sendIdentificationRequest();
    if (!channel_.serial().portName().isEmpty())
        supervisor_.startSupervision(500);
}

void DeviceSession::releasePort()
{
    if (link_.circuittrobat)
        channel_.closePort();
    supervisor_.stopSupervision();
    link_.circuittrobat = link_.circuit = false;
    link_.tempsllegir = 0;
    clearFields();
}

void DeviceSession::MIIComunicacioLocalClick()
{
    if (link_.updateRunning())
        return;
    switchToLocal();
}

// Back on the local link, the broker is no longer tried: a session it came back with would take the
// place of the device on the port.
void DeviceSession::switchToLocal()
{
    mqtt_.client().stopReconnecting();
    channel_.endRemoteSession();
    channel_.activate(channel_.serial());
    if (!context_.views().isShown(View::LlistaCircuits))
        CCBPortChange();
    link_.comunicacioLocal = true;
    emit localLinkSelected();
}

} // namespace quelta
