// What the window benchmarks share: the client's 60 Hz ticker with each
// frame-clock step timed, the window's swaps as frame intervals, the
// stepped clock for long runs, and the process's CPU, memory and live
// objects.
#pragma once

#include <QElapsedTimer>
#include <functional>
#include <vector>

class QByteArray;
class QObject;
class QQuickWindow;

namespace cardroom::bench {

// Frame figures of one window. In real time the frame clock runs paced by
// the window as the client's does; each step is "our share", and the
// longest gap between two steps is what a stall of the main thread shows.
class FrameRecorder {
public:
    FrameRecorder();
    void Watch(QQuickWindow* window);  // its swaps give the intervals; it paces the clock
    void StartTicker();                // the clock in real time

    // Starts a fresh record; the figures of the last one are dropped.
    void Begin();
    void End() { recording_ = false; }

    std::size_t Frames() const { return intervals_.size(); }
    // One line: frames, interval p50/p99/max, the share within `limitMs`,
    // our share p50/p99/max and the longest gap between ticks.
    void Report(const char* what, double limitMs) const;

private:
    QElapsedTimer wall_;
    qint64 stepStart_ = 0;
    std::vector<double> steps_;      // ms of each frame-clock step
    std::vector<double> intervals_;  // ms between swaps
    double longestTick_ = 0;
    qint64 lastTick_ = 0;
    qint64 lastSwap_ = -1;
    bool recording_ = false;
};

// Which backend the window draws with, and the OpenGL renderer when it was asked.
void ReportBackend(QQuickWindow* window, const QByteArray& glRenderer);

double Percentile(std::vector<double> v, double p);
double CpuSeconds();   // user and system time of this process
double ResidentMiB();  // resident set size

// The resident set by where it lies (/proc/self/smaps): the allocator's main
// heap, other anonymous mappings (the allocator's thread arenas and large
// blocks, the JavaScript heap, the drawing's buffers) and mapped files.
struct ResidentParts {
    double heap = 0;
    double anonymous = 0;
    double files = 0;
    static ResidentParts Take();
};

// Runs the event loop, which sleeps between events as the client's does,
// until `done` (looked at every 10 ms) or `ms` pass; whether `done` held.
bool RunUntil(const std::function<bool()>& done, int ms);
void RunFor(int ms);

// The stepped clock: one 1/60 s step after another with no waiting, the
// events (sockets, input, drawing) and deferred deletions taken between
// steps, until `done` or `frames` steps or `wallMs` of real time pass.
// `paced` keeps the frame time from running ahead of the real time: a wait
// on a socket's answer, which the client bounds in frame time, then lasts
// as long as the answer takes and no longer.
bool StepUntil(const std::function<bool()>& done, int frames, int wallMs = 60000, bool paced = false);

// Live objects: every QObject below `root`, and the live Components.
int LiveObjects(const QObject* root);
int LiveComponents();

// Memory and objects before and after a long run, printed as one line.
struct Census {
    int components = 0;
    int objects = 0;
    double rss = 0;
    static Census Take(const QObject* root);
};
void ReportGrowth(const char* what, const char* root, const Census& warm, const Census& end, const char* warmUp);

}  // namespace cardroom::bench
