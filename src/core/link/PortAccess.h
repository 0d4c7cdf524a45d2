#pragma once

#include <QSerialPort>
#include <QString>

namespace quelta {

// Why a serial port that was asked for could not be opened, in terms an installer can act on.
enum class PortRefusal {
    None,
    NotFound,     // no such port (unplugged)
    NotPermitted, // the port is there, but this user may not open it
    Busy,         // another program holds it
    Other,
};

// The port's device file: "/dev/ttyUSB0" for "ttyUSB0", a path as it stands; empty where ports
// are not files (Windows).
QString portDeviceFile(const QString &portName);

// QSerialPort says PermissionError both for a device file this user may not open and for a port
// another program has locked: the file's own access tells them apart.
PortRefusal portRefusal(QSerialPort::SerialPortError error, const QString &portName);

// The group whose members may open the port: the device file's own when it lets its group read and
// write (Debian's "dialout" for USB and serial ports), else "dialout".
QString portAccessGroup(const QString &portName);

} // namespace quelta
