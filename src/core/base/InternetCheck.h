#pragma once

#include <QUrl>

namespace quelta {

// Whether this PC can reach the internet; the cloud functions depend on it.
class InternetCheck
{
public:
    virtual ~InternetCheck() = default;
    virtual bool isOnline() = 0;
};

// Online when the probe address answers. The built-in probe is asked only when the system does not
// report its network as down; a probe chosen for this run (QUELTA_INTERNET_PROBE in the environment,
// else the cloud database named for the run) decides alone, as a local cloud answers on a machine
// with no route out.
class ProbeInternetCheck : public InternetCheck
{
public:
    explicit ProbeInternetCheck(const QString &runDatabase = {}, int timeoutMs = 4000);

    bool isOnline() override;

private:
    QUrl probe_;
    bool chosen_;
    int timeoutMs_;
};

} // namespace quelta
