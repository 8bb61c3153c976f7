/*
 * Measures a running client from inside its own process: frame timing, CPU time, resident memory
 * and live object counts, with two ways to pass time while measuring. The recorder listens to the
 * frame clock for step times and to a window for swaps, all read off one timer, and keeps samples
 * only between Begin and End. RunUntil leaves the clock to run by itself under an event loop,
 * while StepUntil drives it by hand. CPU and memory come from the operating system as running
 * totals or snapshots, so a caller takes two and subtracts.
 */
#include "BenchFrames.h"

#include "engine/Component.h"
#include "engine/FrameClock.h"

#include <sys/resource.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace cardroom::bench {

// The connected lambdas capture this, so the recorder must outlive the signals that reach it.
FrameRecorder::FrameRecorder() {
    wall_.start();
    lastTick_ = -1;
    FrameClock& clock = FrameClock::Instance();
    QObject::connect(&clock, &FrameClock::frameStarted, [this] {
        stepStart_ = wall_.nsecsElapsed();
        // The gap runs from start to start, so it includes the earlier step's own work: starts at
        // 100 ms and 150 ms give 50.
        if (recording_ && lastTick_ >= 0) longestTick_ = std::max(longestTick_, double(stepStart_ - lastTick_) / 1e6);
        lastTick_ = stepStart_;
    });
    QObject::connect(&clock, &FrameClock::frameFinished, [this] {
        if (recording_) steps_.push_back(double(wall_.nsecsElapsed() - stepStart_) / 1e6);
    });
}

void FrameRecorder::Watch(QQuickWindow* window) {
    QObject::connect(window, &QQuickWindow::frameSwapped, [this] {
        const qint64 now = wall_.nsecsElapsed();
        // The first swap after Begin only sets the reference, so n swaps leave n - 1 intervals.
        if (recording_ && lastSwap_ >= 0) intervals_.push_back(double(now - lastSwap_) / 1e6);
        lastSwap_ = now;
    });
    FrameClock::Instance().PaceBy(window);
}

void FrameRecorder::StartTicker() {
    FrameClock::Instance().RunRealtime();
}

void FrameRecorder::Begin() {
    steps_.clear();
    intervals_.clear();
    longestTick_ = 0;
    // With -1 here and in lastSwap_, time that passed before the record began is not taken for a
    // gap.
    lastTick_ = -1;
    lastSwap_ = -1;
    recording_ = true;
}

void FrameRecorder::Report(const char* what, double limitMs) const {
    // The empty case avoids 0/0. An interval equal to the limit counts as within it.
    const double within =
        intervals_.empty()
            ? 0
            : 100.0 *
                  double(std::count_if(intervals_.begin(), intervals_.end(), [&](double v) { return v <= limitMs; })) /
                  double(intervals_.size());
    std::printf(
        "%s: %zu frames; interval p50 %.1f ms, p99 %.1f ms, max %.1f ms; %.1f%% within %.1f ms; "
        "our share p50 %.2f ms, p99 %.2f ms, max %.2f ms; longest gap between ticks %.1f ms\n",
        what, intervals_.size(), Percentile(intervals_, 0.5), Percentile(intervals_, 0.99), Percentile(intervals_, 1.0),
        within, limitMs, Percentile(steps_, 0.5), Percentile(steps_, 0.99), Percentile(steps_, 1.0), longestTick_);
    std::fflush(stdout);
}

void ReportBackend(QQuickWindow* window, const QByteArray& glRenderer) {
    const bool software =
        window->rendererInterface() && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    std::printf("backend: %s%s%s\n", software ? "software" : "OpenGL", glRenderer.isEmpty() ? "" : ", OpenGL is ",
                glRenderer.constData());
    std::fflush(stdout);
}

// Sorts its own copy, so the caller's samples keep their order. Four values at p 0.5 give index 2,
// the upper middle one; p 1.0 would index past the end and is clamped to the maximum.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double ResidentMiB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    // The second field counts resident pages: 25600 pages of 4096 bytes are 100 MiB.
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

ResidentParts ResidentParts::Take() {
    ResidentParts parts;
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly)) return parts;
    // A mapping's header line is "start-end perms offset dev inode [path]";
    // its "Rss:" line follows.
    double* into = nullptr;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("Rss:")) {
            // The figure is in kB, so 2048 adds 2 MiB to the part chosen by the last header.
            if (into) *into += line.mid(4).trimmed().split(' ').value(0).toDouble() / 1024.0;
            continue;
        }
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Detail lines such as "Size: 4 kB" are too short or begin with a key ending in a colon.
        if (fields.size() < 5 || !fields[0].contains('-') || fields[0].endsWith(':')) continue;
        const QByteArray path = fields.size() > 5 ? fields[5] : QByteArray();
        // "[heap]" must be tested first, as it also starts with a bracket; "[stack]" falls to
        // anonymous.
        into = path == "[heap]"                         ? &parts.heap
               : path.isEmpty() || path.startsWith('[') ? &parts.anonymous
                                                        : &parts.files;
    }
    return parts;
}

bool RunUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || t.elapsed() > ms) loop.quit();
    });
    poll.start(10);
    // Checked before the loop starts, so a condition that already holds costs no wait. `done` is
    // called repeatedly and once more for the result, so it must bear that.
    if (!done()) loop.exec();
    return done();
}

void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
}

bool StepUntil(const std::function<bool()>& done, int frames, int wallMs, bool paced) {
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < frames && wall.elapsed() < wallMs;) {
        if (done()) return true;
        // Compares i/60 s of frame time with real time: at 100 ms, i = 6 may step (6000 against
        // 6000) but i = 7 waits. Waiting uses up wallMs, not frames.
        if (paced && i * 1000 > wall.elapsed() * 60) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
            continue;
        }
        FrameClock::Instance().Step(1.0 / 60);
        ++i;
        QCoreApplication::processEvents();
        // processEvents does not deliver deleteLater deletions here; without this call they would
        // pile up and inflate the object counts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
}

int LiveObjects(const QObject* root) {
    if (!root) return 0;
    int n = int(root->findChildren<QObject*>().size()) + 1;
    // A window's items hang below its content item, which is not its child object.
    if (auto* w = qobject_cast<const QQuickWindow*>(root); w && w->contentItem() && w->contentItem()->parent() != w)
        n += LiveObjects(w->contentItem());
    return n;
}

int LiveComponents() {
    return int(Component::FindAll<Component>().size());
}

Census Census::Take(const QObject* root) {
    return {LiveComponents(), LiveObjects(root), ResidentMiB()};
}

void ReportGrowth(const char* what, const char* root, const Census& warm, const Census& end, const char* warmUp) {
    std::printf(
        "%s: live components %d -> %d, objects under %s %d -> %d, resident memory %.1f -> %.1f MiB "
        "(growth %.2f MiB, limit 5 MiB) after %s of warm-up\n",
        what, warm.components, end.components, root, warm.objects, end.objects, warm.rss, end.rss, end.rss - warm.rss,
        warmUp);
    std::fflush(stdout);
}

}  // namespace cardroom::bench
