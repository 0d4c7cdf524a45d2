#include "core/link/MqttClient.h"

#include <QFile>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QUrl>

#include <mosquitto.h>
#include <openssl/ssl.h>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/ioctl.h>
#include <sys/socket.h>
#endif

namespace quelta {
namespace {

// Opens the library once for the whole program.
struct Library
{
    Library() { mosquitto_lib_init(); }
    ~Library() { mosquitto_lib_cleanup(); }
};

MqttState rejection(int connack)
{
    switch (connack) {
    case 1: return MqttState::RejectedInvalidProtocolVersion;
    case 2: return MqttState::RejectedInvalidIdentifier;
    case 3: return MqttState::RejectedServerUnavailable;
    case 4: return MqttState::RejectedInvalidCredentials;
    case 5: return MqttState::RejectedClientNotAuthorized;
    default: return MqttState::NotConnected;
    }
}

constexpr int kMiscIntervalMs = 1000;
constexpr int kFlushTries = 100; // reads or writes of what is waiting when the connection is closed on purpose

// How many received bytes wait on the socket.
int bytesWaiting(int socket)
{
#ifdef Q_OS_WIN
    u_long waiting = 0;
    return ioctlsocket(SOCKET(socket), FIONREAD, &waiting) == 0 ? int(waiting) : 0;
#else
    int waiting = 0;
    return socket >= 0 && ioctl(socket, FIONREAD, &waiting) == 0 ? waiting : 0;
#endif
}

// The system's errors that end a TCP connection. Whatever else errno holds after a call into the
// library is not the socket's.
bool endsConnection(int error)
{
#ifdef Q_OS_WIN
    Q_UNUSED(error);
    return false;
#else
    return error == ECONNREFUSED || error == ECONNRESET || error == ECONNABORTED || error == ETIMEDOUT
        || error == EHOSTUNREACH || error == ENETUNREACH;
#endif
}

// Why a socket can no longer carry a TLS handshake; nullopt while it can. libmosquitto takes a
// handshake whose TCP connection failed under it (refused, reset) for one still waiting, and would
// try it again at every wake-up of the socket, for ever: the socket itself is asked first. The
// error the system gave the library's last calls, when it dropped it, names the cause.
std::optional<QString> handshakeSocketFailure(int socket, int droppedError)
{
    if (socket < 0)
        return std::nullopt;
    int error = 0;
#ifdef Q_OS_WIN
    int size = sizeof error;
    if (getsockopt(SOCKET(socket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char *>(&error), &size) == 0 && error != 0)
        return QStringLiteral("socket error %1").arg(error);
    char byte = 0;
    const int peeked = recv(SOCKET(socket), &byte, 1, MSG_PEEK);
    if (peeked > 0 || (peeked < 0 && WSAGetLastError() == WSAEWOULDBLOCK))
        return std::nullopt;
    sockaddr_storage peer{};
    int peerSize = sizeof peer;
    const bool connected = getpeername(SOCKET(socket), reinterpret_cast<sockaddr *>(&peer), &peerSize) == 0;
#else
    socklen_t size = sizeof error;
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    char byte = 0;
    const ssize_t peeked = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0 || (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)))
        return std::nullopt;
    sockaddr_storage peer{};
    socklen_t peerSize = sizeof peer;
    const bool connected = getpeername(socket, reinterpret_cast<sockaddr *>(&peer), &peerSize) == 0;
#endif
    if (droppedError != 0)
        return QString::fromLocal8Bit(std::strerror(droppedError));
    return connected ? QStringLiteral("TLS: the broker closed the connection during the handshake")
                     : QStringLiteral("no TCP connection to the broker");
}

// An error as the installer reads it: OpenSSL's line in the library's log
// "OpenSSL Error[0]: error:0A000086:SSL routines::certificate verify failed" says
// "certificate verify failed"; the library's own texts are kept, without their final stop.
QString reasonOf(const QString &line)
{
    static const QRegularExpression openSsl(QStringLiteral("^OpenSSL Error\\[\\d+\\]: error:[0-9A-Fa-f]+:[^:]*:[^:]*:(.+)$"));
    const QRegularExpressionMatch match = openSsl.match(line.trimmed());
    QString text = match.hasMatch() ? match.captured(1).trimmed() : line.trimmed();
    if (text.startsWith(QLatin1String("Error: ")))
        text.remove(0, 7);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

std::optional<MqttSettings> brokerAddress(const QString &text, bool tls)
{
    MqttSettings broker;
    broker.tls = tls;
    const QUrl url(QStringLiteral("mqtt://") + text.trimmed(), QUrl::StrictMode);
    const int port = url.port(defaultBrokerPort(tls));
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || !url.path().isEmpty() || url.hasQuery()
        || url.hasFragment() || port < 1)
        return std::nullopt;
    broker.host = url.host();
    broker.port = port;
    return broker;
}

MqttClient::MqttClient(QObject *parent) : QObject(parent)
{
    static Library library;
    misc_.setInterval(kMiscIntervalMs);
    connect(&misc_, &QTimer::timeout, this, &MqttClient::keepAlive);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] {
        error_.clear();
        loggedErrors_.clear();
        socketError_ = 0;
        if (wanted_ && !openSocket(true))
            retry_.start(settings_.reconnectSeconds * 1000);
    });
}

MqttClient::~MqttClient()
{
    dropSocket();
    if (mosq_)
        mosquitto_destroy(mosq_);
}

void MqttClient::setState(MqttState state)
{
    state_ = state;
    emit stateChanged(state == MqttState::Connected, state);
}

void MqttClient::connectToBroker()
{
    if (mosq_)
        mosquitto_destroy(mosq_);
    dropSocket();
    const QByteArray id = settings_.clientId.toUtf8();
    mosq_ = mosquitto_new(id.isEmpty() ? nullptr : id.constData(), true, this);
    mosquitto_int_option(mosq_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_connect_callback_set(mosq_, &MqttClient::onConnect);
    mosquitto_disconnect_callback_set(mosq_, &MqttClient::onDisconnect);
    mosquitto_message_callback_set(mosq_, &MqttClient::onMessage);
    mosquitto_subscribe_callback_set(mosq_, &MqttClient::onSubscribe);
    mosquitto_log_callback_set(mosq_, &MqttClient::onLog);
    if (!settings_.userName.isEmpty())
        mosquitto_username_pw_set(mosq_, settings_.userName.toUtf8().constData(), settings_.password.toUtf8().constData());
    if (!settings_.willTopic.isEmpty()) {
        const QByteArray will = settings_.willMessage.toLatin1();
        mosquitto_will_set(mosq_, settings_.willTopic.toUtf8().constData(), int(will.size()), will.constData(), 0, false);
    }
    error_.clear();
    loggedErrors_.clear();
    socketError_ = 0;
    wanted_ = true;
    setState(MqttState::Connecting);
    if (!useTls() || !openSocket(false)) {
        wanted_ = false;
        setState(MqttState::NotConnected);
    }
}

// The broker's certificate must be signed by one of the trusted authorities and name the host
// connected to, or the handshake fails and nothing of the session is sent.
bool MqttClient::useTls()
{
    if (!settings_.tls)
        return true;
    int result = MOSQ_ERR_SUCCESS;
    if (settings_.caFile.isEmpty()) {
        // OpenSSL's own store of the system's authorities, wherever this system keeps it.
        result = mosquitto_int_option(mosq_, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
    } else if (mosquitto_tls_set(mosq_, QFile::encodeName(settings_.caFile).constData(), nullptr, nullptr, nullptr, nullptr)
               != MOSQ_ERR_SUCCESS) {
        error_ = QStringLiteral("TLS: cannot read the CA file %1").arg(settings_.caFile);
        return false;
    }
    if (result == MOSQ_ERR_SUCCESS)
        result = mosquitto_tls_opts_set(mosq_, SSL_VERIFY_PEER, nullptr, nullptr);
    if (result == MOSQ_ERR_SUCCESS)
        result = mosquitto_tls_insecure_set(mosq_, false);
    if (result != MOSQ_ERR_SUCCESS) {
        noteFailure(result);
        return false;
    }
    return true;
}

// The TCP connection and the CONNECT packet; the CONNACK arrives through the socket.
bool MqttClient::openSocket(bool reconnecting)
{
    // The TCP connection completes in the background: the socket notifiers carry on from there.
    errno = 0;
    const int result = reconnecting
        ? mosquitto_reconnect_async(mosq_)
        : mosquitto_connect_async(mosq_, settings_.host.toUtf8().constData(), settings_.port, settings_.keepAliveSeconds);
    keepSocketError();
    if (result != MOSQ_ERR_SUCCESS) {
        noteFailure(result);
        return false;
    }
    watchSocket();
    return true;
}

void MqttClient::watchSocket()
{
    dropSocket();
    const int socket = mosquitto_socket(mosq_);
    if (socket < 0)
        return;
    reader_ = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(reader_, &QSocketNotifier::activated, this, &MqttClient::readSocket);
    writer_ = new QSocketNotifier(socket, QSocketNotifier::Write, this);
    connect(writer_, &QSocketNotifier::activated, this, &MqttClient::writeSocket);
    writer_->setEnabled(mosquitto_want_write(mosq_));
    misc_.start();
}

void MqttClient::dropSocket()
{
    delete reader_;
    delete writer_;
    reader_ = writer_ = nullptr;
    misc_.stop();
}

void MqttClient::wantWrite()
{
    if (writer_)
        writer_->setEnabled(mosquitto_want_write(mosq_));
}

// The first error the system gave the socket during this attempt, which the library may drop.
void MqttClient::keepSocketError()
{
    if (socketError_ == 0 && endsConnection(errno))
        socketError_ = errno;
}

// Until the broker has answered, a TLS link is checked beside the library (see
// handshakeSocketFailure); true when it failed and was given up.
bool MqttClient::handshakeFailed()
{
    if (!settings_.tls || (state_ != MqttState::Connecting && state_ != MqttState::Reconnecting))
        return false;
    const std::optional<QString> failure = handshakeSocketFailure(mosquitto_socket(mosq_), socketError_);
    if (!failure)
        return false;
    if (error_.isEmpty())
        error_ = *failure;
    connectionLost(MOSQ_ERR_CONN_LOST);
    return true;
}

void MqttClient::readSocket()
{
    if (handshakeFailed())
        return;
    errno = 0;
    const int result = mosquitto_loop_read(mosq_, 1);
    keepSocketError();
    if (result != MOSQ_ERR_SUCCESS)
        connectionLost(result);
    else
        wantWrite();
}

void MqttClient::writeSocket()
{
    if (handshakeFailed())
        return;
    errno = 0;
    const int result = mosquitto_loop_write(mosq_, 1);
    keepSocketError();
    if (result != MOSQ_ERR_SUCCESS)
        connectionLost(result);
    else
        wantWrite();
}

// PINGREQ when due, and the check that the broker still answers.
void MqttClient::keepAlive()
{
    if (const int result = mosquitto_loop_misc(mosq_); result != MOSQ_ERR_SUCCESS)
        connectionLost(result);
    else
        wantWrite();
}

// The first cause is kept: the closed socket that follows a failed handshake is its consequence.
// A TLS failure is named by what OpenSSL reported (a refused certificate, a name that does not
// match...); anything else by the library, or the system for its own errors.
void MqttClient::noteFailure(int result)
{
    if (!error_.isEmpty())
        return;
    QStringList reasons;
    for (const QString &line : std::as_const(loggedErrors_)) {
        if (const QString reason = reasonOf(line); !reasons.contains(reason))
            reasons << reason;
    }
    error_ = !reasons.isEmpty() ? reasons.join(QStringLiteral("; "))
                                : reasonOf(QString::fromLocal8Bit(mosquitto_strerror(result)));
    if (settings_.tls && (!reasons.isEmpty() || result == MOSQ_ERR_TLS || result == MOSQ_ERR_TLS_HANDSHAKE))
        error_.prepend(QStringLiteral("TLS: "));
}

// A connection that was up is retried until it is closed on purpose; one that never came up is
// given up.
void MqttClient::connectionLost(int result)
{
    // A socket closed after the broker's refusal adds nothing to it.
    if (state_ == MqttState::Connecting || state_ == MqttState::Connected || state_ == MqttState::Reconnecting)
        noteFailure(result);
    dropSocket();
    switch (state_) {
    case MqttState::Connected:
        setState(MqttState::ConnectionLost);
        if (wanted_) {
            setState(MqttState::Reconnecting);
            retry_.start(settings_.reconnectSeconds * 1000);
        }
        break;
    case MqttState::Connecting:
        // A broker that refuses closes the socket after its CONNACK: the refusal, queued first,
        // is what the installer is told.
        QMetaObject::invokeMethod(this, [this] {
            if (state_ != MqttState::Connecting)
                return;
            wanted_ = false;
            setState(MqttState::NotConnected);
        }, Qt::QueuedConnection);
        break;
    case MqttState::Reconnecting:
        if (wanted_)
            retry_.start(settings_.reconnectSeconds * 1000);
        break;
    default: break;
    }
}

// Whatever is queued goes out now: a publication leaves at once, in its order, and the last ones
// and the DISCONNECT leave before the socket closes.
void MqttClient::flushOutput()
{
    for (int tries = 0; tries < kFlushTries && mosquitto_want_write(mosq_); ++tries) {
        if (mosquitto_loop_write(mosq_, 1) != MOSQ_ERR_SUCCESS)
            return;
    }
}

// Data left unread when the socket closes makes the system reset the connection, and the broker
// may then drop what it had not read yet: the last publications and the DISCONNECT. It is read
// first.
void MqttClient::drainInput()
{
    for (int tries = 0; tries < kFlushTries && bytesWaiting(mosquitto_socket(mosq_)) > 0; ++tries) {
        if (mosquitto_loop_read(mosq_, 1) != MOSQ_ERR_SUCCESS)
            return;
    }
}

void MqttClient::stopReconnecting()
{
    if (isConnected())
        return;
    wanted_ = false;
    retry_.stop();
}

void MqttClient::disconnectFromBroker()
{
    wanted_ = false;
    retry_.stop();
    if (!mosq_)
        return;
    if (isConnected()) {
        drainInput();
        mosquitto_disconnect(mosq_);
        flushOutput();
    }
    dropSocket();
    if (state_ != MqttState::NotConnected && state_ != MqttState::ConnectionLost)
        setState(MqttState::ConnectionLost);
}

int MqttClient::subscribe(const QString &filter)
{
    int packetId = -1;
    if (!mosq_ || mosquitto_subscribe(mosq_, &packetId, filter.toUtf8().constData(), 0) != MOSQ_ERR_SUCCESS)
        return -1;
    wantWrite();
    return packetId;
}

QString MqttClient::publish(const QString &topic, const QByteArray &payload)
{
    if (!isConnected())
        return QStringLiteral("This action requires a connected state");
    const int result =
        mosquitto_publish(mosq_, nullptr, topic.toUtf8().constData(), int(payload.size()), payload.constData(), 0, false);
    if (result != MOSQ_ERR_SUCCESS)
        return QString::fromUtf8(mosquitto_strerror(result));
    flushOutput();
    wantWrite();
    return {};
}

// The library calls back while it holds its locks: what the program does about an event runs
// once the library has returned.
void MqttClient::onConnect(mosquitto *, void *self, int result)
{
    auto *client = static_cast<MqttClient *>(self);
    QMetaObject::invokeMethod(client, [client, result] {
        if (result == 0) {
            client->error_.clear();
            client->setState(MqttState::Connected);
            return;
        }
        // The broker's refusal is the state itself.
        client->error_.clear();
        client->wanted_ = false;
        client->dropSocket();
        client->setState(rejection(result));
    }, Qt::QueuedConnection);
}

void MqttClient::onDisconnect(mosquitto *, void *self, int result)
{
    auto *client = static_cast<MqttClient *>(self);
    if (result != 0)
        QMetaObject::invokeMethod(client, [client, result] { client->connectionLost(result); }, Qt::QueuedConnection);
}

// The library logs the TLS layer's errors, and only there says why a handshake failed.
void MqttClient::onLog(mosquitto *, void *self, int level, const char *text)
{
    if (level == MOSQ_LOG_ERR)
        static_cast<MqttClient *>(self)->loggedErrors_ << QString::fromUtf8(text);
}

void MqttClient::onMessage(mosquitto *, void *self, const mosquitto_message *message)
{
    auto *client = static_cast<MqttClient *>(self);
    const QString topic = QString::fromUtf8(message->topic);
    const QByteArray payload(static_cast<const char *>(message->payload), message->payloadlen);
    // What arrives after the session was closed (read while closing it) is not delivered.
    QMetaObject::invokeMethod(client, [client, topic, payload] {
        if (client->isConnected())
            emit client->publishReceived(topic, payload);
    }, Qt::QueuedConnection);
}

void MqttClient::onSubscribe(mosquitto *, void *self, int packetId, int count, const int *granted)
{
    auto *client = static_cast<MqttClient *>(self);
    const bool accepted = count > 0 && granted[0] < 128;
    QMetaObject::invokeMethod(client, [client, packetId, accepted] { emit client->subscriptionAcknowledged(packetId, accepted); },
                              Qt::QueuedConnection);
}

} // namespace quelta
