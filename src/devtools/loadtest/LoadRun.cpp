/*
 * Gathers the figures of a load-test run from three independent sources: the bots' own state, a
 * list of frame durations and the process status file. Nothing is cached, so each call counts,
 * sorts or reads afresh.
 */
#include "devtools/loadtest/LoadRun.h"

#include "devtools/loadtest/TournaCtrl.h"
#include "devtools/loadtest/TournaCtrlMain.h"
#include "shell/net/WebSocketClient.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace cardroom {

BotTally CountBots(const TournaCtrlMain& screen) {
    BotTally t;
    for (const QPointer<TournaCtrl>& bot : screen.tournaCtrl) {
        if (!bot) continue;
        ++t.bots;
        if (const WebSocketClient* c = bot->Client(); c && c->Connected) ++t.connected;
        if (!bot->userNick.isEmpty()) ++t.signedIn;
        // There is no separate flag for being seated; the caption on the bot's button is the
        // state.
        if (bot->Caption() == TournaCtrl::kEntered) ++t.entered;
        t.answered += bot->answered;
    }
    return t;
}

double FrameTimes::Mean() const {
    if (samples_.empty()) return 0;
    return std::accumulate(samples_.begin(), samples_.end(), 0.0) / double(samples_.size());
}

double FrameTimes::Quantile(double q) const {
    if (samples_.empty()) return 0;
    // Sorts a copy, so the samples keep the order in which they were added.
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // Five samples at q 0.5 give ceil(2.5) = 3, hence index 2, the third smallest. A q of 0 gives
    // rank 0, which is mapped to the smallest.
    const double rank = std::ceil(std::clamp(q, 0.0, 1.0) * double(sorted.size()));
    const std::size_t at = rank < 1 ? 0 : std::size_t(rank) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
}

double FrameTimes::Max() const {
    return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end());
}

QString FrameTimes::Summary() const {
    auto ms = [](double v) { return QString::number(v, 'f', 3); };
    return QStringLiteral("frames %1, mean %2 ms, p50 %3, p95 %4, p99 %5, max %6")
        .arg(Count())
        .arg(ms(Mean()), ms(Quantile(0.5)), ms(Quantile(0.95)), ms(Quantile(0.99)), ms(Max()));
}

Memory ResidentMemory() {
    Memory m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return m;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // Takes the first word after the colon: "VmRSS:    5120 kB" gives 5120.
        const auto value = [&] { return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong(); };
        if (line.startsWith("VmRSS:")) m.residentKiB = value();
        if (line.startsWith("VmHWM:")) m.peakKiB = value();
    }
    return m;
}

}  // namespace cardroom
