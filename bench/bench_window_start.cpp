// The window's start on a simulated device, on the X display given (run it under
// xvfb-run -a; bench_window_start [PROGRAM] to time another build): the time from process start until the main window is mapped, seen as X's own
// MapNotify, and the program's resident memory once it stands (VmRSS). The run is off line (the
// internet probe points at a closed local port), with settings, lock and temporary files of its
// own, so no sign-in window comes up and the installer's settings are not touched.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace quelta;
using namespace quelta::bench;

namespace {

constexpr int kRuns = 5;
constexpr int kSettleMs = 1500; // after mapping: the first repaints and the device's answers
constexpr double kGoalSeconds = 0.2;
constexpr double kGoalMegabytes = 70.0;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The resident memory of a process, in MB.
double residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// The process that owns an X window, as Qt announces it in _NET_WM_PID.
std::optional<quint32> windowPid(xcb_connection_t *x, xcb_window_t window, xcb_atom_t pidAtom)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(x, cookie, nullptr),
                                                                                &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return *static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
}

struct Start
{
    double mapped = 0;
    double megabytes = 0;
};

std::optional<Start> startOnce(const QString &program, xcb_connection_t *x, xcb_atom_t pidAtom, const QString &port,
                               const QString &probe)
{
    QTemporaryDir home;
    QProcess quelta;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    environment.insert(QStringLiteral("QUELTA_INTERNET_PROBE"), probe);
    quelta.setProcessEnvironment(environment);
    quelta.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    Start start;
    bool mapped = false;
    QElapsedTimer clock;
    QSocketNotifier events(xcb_get_file_descriptor(x), QSocketNotifier::Read);
    QObject::connect(&events, &QSocketNotifier::activated, &events, [&] {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
                if (windowPid(x, map->window, pidAtom) == static_cast<quint32>(quelta.processId())) {
                    start.mapped = static_cast<double>(clock.nsecsElapsed()) / 1e9;
                    mapped = true;
                }
            }
            std::free(event);
        }
    });
    clock.start();
    quelta.start(program, {QStringLiteral("--port"), port});
    const bool shown = waitUntil([&] { return mapped || quelta.state() == QProcess::NotRunning; }, 30000) && mapped;
    if (shown) {
        waitUntil([] { return false; }, kSettleMs);
        start.megabytes = residentMegabytes(quelta.processId());
    }
    quelta.terminate();
    if (!quelta.waitForFinished(10000))
        quelta.kill();
    quelta.waitForFinished();
    if (!shown) {
        say(QStringLiteral("the window was not mapped"));
        return std::nullopt;
    }
    return start;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Another build of the program may be given, to compare with.
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QUELTA_BINARY);
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        say(QStringLiteral("no X display: run under xvfb-run -a"));
        return 1;
    }
    // Top-level windows are mapped as children of the root: their MapNotify comes to it.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> pidAtom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, 11, "_NET_WM_PID"), nullptr), &std::free);
    xcb_flush(x);

    QTcpServer closed; // a port nobody listens on: the internet probe fails at once
    closed.listen(QHostAddress::LocalHost);
    const QString probe = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();

    test::SimulatedDevice device;
    if (!device.start()) {
        say(QStringLiteral("quelta-devsim did not start"));
        return 1;
    }
    QList<double> mapped, megabytes;
    for (int i = 0; i < kRuns; ++i) {
        const std::optional<Start> start = startOnce(program, x, pidAtom->atom, device.portPath(), probe);
        if (!start)
            return 1;
        mapped.append(start->mapped);
        megabytes.append(start->megabytes);
    }
    xcb_disconnect(x);
    const double time = median(mapped);
    const double memory = median(megabytes);
    say(QStringLiteral("quelta --port (standard device), off line, median of %1 runs").arg(kRuns));
    say(QStringLiteral("process start to the window mapped: %1 s (min %2, max %3); goal %4 s: %5")
            .arg(time, 0, 'f', 3)
            .arg(*std::min_element(mapped.cbegin(), mapped.cend()), 0, 'f', 3)
            .arg(*std::max_element(mapped.cbegin(), mapped.cend()), 0, 'f', 3)
            .arg(kGoalSeconds, 0, 'f', 2)
            .arg(time <= kGoalSeconds ? QStringLiteral("met") : QStringLiteral("missed")));
    say(QStringLiteral("resident memory %1 s after mapping (VmRSS): %2 MB; goal %3 MB: %4")
            .arg(kSettleMs / 1000.0, 0, 'f', 1)
            .arg(memory, 0, 'f', 1)
            .arg(kGoalMegabytes, 0, 'f', 0)
            .arg(memory <= kGoalMegabytes ? QStringLiteral("met") : QStringLiteral("missed")));
    return 0;
}
