#pragma once

#include <QList>
#include <QtGlobal>

#include <chrono>
#include <optional>

namespace quorant::qt {

// Tells a renderer that keeps a core busy far beyond a catalogue's use (a
// loop in a worker, where the page still answers) from one that works:
// its threads' CPU time, sampled at each ping, over a bound of time.
class BusyWatch {
public:
    // A renderer whose threads have used this share of a core or more over
    // the bound runs a loop. A catalogue page takes about 0.3 % of a core
    // at rest and 10 % while it is dragged, and all of one only for the
    // second or so that a long page takes to load; a loop takes all of
    // one, or half where it shares its core.
    static constexpr int BusyPercent = 50;

    explicit BusyWatch(std::chrono::milliseconds bound) : bound_(bound) {}

    // Takes a sample of the renderer's CPU time at now (milliseconds on a
    // steady clock); the span it has been busy over when it has been so
    // for the whole bound, else nullopt.
    std::optional<qint64> busyFor(qint64 pid, qint64 now);

private:
    struct Sample {
        qint64 at;
        std::chrono::milliseconds cpu;
    };

    std::chrono::milliseconds bound_;
    qint64 watchedPid_ = 0;
    QList<Sample> samples_;
};

} // namespace quorant::qt
