// quelta-cli identify against the simulated standard device at the real pace of the link: the
// whole run from process start to exit, and its parts as the cli's own trace shows them as they
// happen (start to the first command sent, the closing "cdp=*" and "inf" to exit), beside the
// time the exchanged bytes need on the wire. bench_cli_identify [QUELTA_CLI] times another build.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <optional>

using namespace quelta;
using namespace quelta::bench;

namespace {

constexpr int kRuns = 7;
constexpr double kGoalSeconds = 0.25;

struct Run
{
    double firstCommand = 0; // process start to the first command on the trace
    double closing = 0;      // process start to "cdp=*" on the trace
    double total = 0;        // process start to exit
    qsizetype wireBytes = 0; // bytes sent and received, framing included
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

std::optional<Run> identifyOnce(const QString &cliBinary, const QString &port)
{
    Run run;
    QProcess cli;
    QElapsedTimer clock;
    QByteArray pending;
    bool seenFirst = false;
    QObject::connect(&cli, &QProcess::readyReadStandardError, &cli, [&] {
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        pending += cli.readAllStandardError();
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line.startsWith("> ")) {
                if (!seenFirst)
                    run.firstCommand = now;
                seenFirst = true;
                if (line == "> qz+cdp=*")
                    run.closing = now;
                run.wireBytes += line.size() - 2 + 2; // CR body CR
            } else if (line.startsWith("< ")) {
                run.wireBytes += line.size() - 2 + 1; // body CR
            }
        }
    });
    clock.start();
    cli.start(cliBinary, {QStringLiteral("--port"), port, QStringLiteral("--verbose"),
                                                 QStringLiteral("identify")});
    if (!waitUntil([&cli] { return cli.state() == QProcess::NotRunning; }, 30000) || cli.exitCode() != 0) {
        say(QStringLiteral("quelta-cli identify failed: ") + QString::fromUtf8(pending).right(400));
        return std::nullopt;
    }
    run.total = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Another build of quelta-cli may be given, to compare with.
    const QString cliBinary = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QUELTA_CLI_BINARY);
    test::SimulatedDevice device;
    if (!device.start()) {
        say(QStringLiteral("quelta-devsim did not start"));
        return 1;
    }
    QList<double> first, closing, total, wire;
    for (int i = 0; i < kRuns; ++i) {
        const std::optional<Run> run = identifyOnce(cliBinary, device.portPath());
        if (!run)
            return 1;
        first.append(run->firstCommand);
        closing.append(run->total - run->closing);
        total.append(run->total);
        wire.append(static_cast<double>(run->wireBytes) / kWireBytesPerSecond);
    }
    const double wireTime = median(wire);
    const double measured = median(total);
    say(QStringLiteral("quelta-cli identify of the standard device, paced at 11,520 B/s, median of %1 runs").arg(kRuns));
    say(QStringLiteral("wire time of the bytes exchanged: %1 s").arg(wireTime, 0, 'f', 3));
    say(QStringLiteral("process start to the first command sent: %1 s").arg(median(first), 0, 'f', 3));
    say(QStringLiteral("\"cdp=*\" sent to exit: %1 s").arg(median(closing), 0, 'f', 3));
    say(QStringLiteral("measured, process start to exit: %1 s (min %2, max %3)")
            .arg(measured, 0, 'f', 3)
            .arg(*std::min_element(total.cbegin(), total.cend()), 0, 'f', 3)
            .arg(*std::max_element(total.cbegin(), total.cend()), 0, 'f', 3));
    say(QStringLiteral("goal %1 s: %2").arg(kGoalSeconds, 0, 'f', 2).arg(measured <= kGoalSeconds ? QStringLiteral("met")
                                                                                                : QStringLiteral("missed")));
    return 0;
}
