// The figures of a load-test run: how far the bots have come, the frame
// clock's per-frame work and the process's resident memory.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace cardroom {

class TournaCtrlMain;

// Where the bots stand, counted from their rows.
struct BotTally {
    int bots = 0;
    int connected = 0;
    int signedIn = 0;  // past the login caption
    int entered = 0;   // seated at a tournament table
    int answered = 0;  // turns answered, all bots together
};
BotTally CountBots(const TournaCtrlMain& screen);

// Durations of frames, in milliseconds.
class FrameTimes {
public:
    void Add(double ms) { samples_.push_back(ms); }
    std::size_t Count() const { return samples_.size(); }
    double Mean() const;
    // The q-quantile (0..1) by nearest rank; 0 without samples.
    double Quantile(double q) const;
    double Max() const;
    // "frames N, mean M ms, p50 .., p95 .., p99 .., max .."
    QString Summary() const;

private:
    std::vector<double> samples_;
};

// Resident memory now and at its peak, in KiB, from /proc/self/status; 0 where unknown.
struct Memory {
    std::int64_t residentKiB = 0;
    std::int64_t peakKiB = 0;
};
Memory ResidentMemory();

}  // namespace cardroom
