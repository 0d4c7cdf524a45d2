#include "core/link/PortAccess.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace quelta {

QString portDeviceFile(const QString &portName)
{
#ifdef Q_OS_UNIX
    if (portName.isEmpty() || portName.contains(QLatin1Char('/')))
        return portName;
    return QStringLiteral("/dev/") + portName;
#else
    Q_UNUSED(portName);
    return {};
#endif
}

PortRefusal portRefusal(QSerialPort::SerialPortError error, const QString &portName)
{
    switch (error) {
    case QSerialPort::NoError: return PortRefusal::None;
    case QSerialPort::DeviceNotFoundError: return PortRefusal::NotFound;
    case QSerialPort::PermissionError: {
#ifdef Q_OS_UNIX
        const QByteArray file = portDeviceFile(portName).toLocal8Bit();
        if (!file.isEmpty() && ::access(file.constData(), R_OK | W_OK) != 0 && errno == EACCES)
            return PortRefusal::NotPermitted;
#endif
        return PortRefusal::Busy;
    }
    default: return PortRefusal::Other;
    }
}

QString portAccessGroup(const QString &portName)
{
    const QFileInfo file(portDeviceFile(portName));
    const QFile::Permissions groupReadWrite = QFile::ReadGroup | QFile::WriteGroup;
    if (file.exists() && (file.permissions() & groupReadWrite) == groupReadWrite && !file.group().isEmpty()
        && file.group() != QLatin1String("root"))
        return file.group();
    return QStringLiteral("dialout");
}

} // namespace quelta
