// The cost of the frame loop: many routines waiting on the clock.
#include "engine/FrameClock.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>

namespace {

struct Owner {};

// Never finishes by itself: each resume adds one to the caller's counter and waits again.
cardroom::Routine Ticker(int* n) {
    for (;;) {
        co_await cardroom::NextFrame{};
        ++*n;
    }
}

void BM_FrameWithRoutines(benchmark::State& state) {
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name};
    // Created once and kept, as the benchmark body runs several times and Qt allows one
    // application object per process.
    static QGuiApplication* app = nullptr;
    if (!app) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QGuiApplication(argc, argv);
    }
    auto& clock = cardroom::FrameClock::Instance();
    Owner owner;
    int n = 0;
    for (int i = 0; i < state.range(0); ++i) clock.Start(&owner, Ticker(&n));
    for (auto _ : state) clock.Step(1.0 / 60);
    // Stops the tickers before n and owner, whose addresses they were given, go out of scope.
    clock.StopRoutinesOf(&owner);
    state.counters["resumes"] = n;
}
BENCHMARK(BM_FrameWithRoutines)->Arg(10)->Arg(1000);

}  // namespace
