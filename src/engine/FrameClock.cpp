#include "engine/FrameClock.h"

#include "engine/Component.h"
#include "engine/Input.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

Q_LOGGING_CATEGORY(lcClock, "cardroom.clock")

namespace cardroom {

// QML animations take their time from the frame clock, so that stepping the
// clock by hand steps them too.
class ClockAnimationDriver : public QAnimationDriver {
public:
    explicit ClockAnimationDriver(const FrameClock* clock) : clock_(clock) {}
    // Counted from the driver's start: Qt adds this to the time at which the
    // driver started, so an absolute clock time would make every animation
    // started later jump ahead by the time already run.
    qint64 elapsed() const override { return qint64((clock_->Time() - startedAt_) * 1000.0); }

protected:
    void start() override {
        startedAt_ = clock_->Time();
        QAnimationDriver::start();
    }

private:
    const FrameClock* clock_;
    double startedAt_ = 0;
};

namespace detail {

void SuspendOnTime(RoutineState& state, std::coroutine_handle<> leaf, double seconds) {
    state.leaf = leaf;
    state.wait = RoutineState::Wait::Time;
    state.wakeAt = FrameClock::Instance().Time() + std::max(0.0, seconds);
}

void SuspendOnFrame(RoutineState& state, std::coroutine_handle<> leaf) {
    state.leaf = leaf;
    state.wait = RoutineState::Wait::Frame;
    state.wakeFrame = FrameClock::Instance().FrameCount() + 1;
}

static std::function<void(const QString&)>& ErrorHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

}  // namespace detail

void SetRoutineErrorHook(std::function<void(const QString&)> hook) {
    detail::ErrorHook() = std::move(hook);
}

namespace detail {

void ReportRoutineError(std::exception_ptr error) {
    QString what = QStringLiteral("unknown exception");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
    }
    if (ErrorHook())
        ErrorHook()(what);
    else
        qCWarning(lcClock).noquote() << "Routine:" << what;
}

}  // namespace detail

FrameClock& FrameClock::Instance() {
    static FrameClock* clock = new FrameClock;  // lives as long as the process
    return *clock;
}

FrameClock::FrameClock() {
    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.setSingleShot(true);
    connect(&ticker_, &QTimer::timeout, this, &FrameClock::Tick);
    wall_.start();
    driver_ = new ClockAnimationDriver(this);
    driver_->install();
}

FrameClock::~FrameClock() = default;

void FrameClock::RunRealtime(int fps) {
    realtime_ = true;
    pacer_ = FramePacer(1.0 / std::max(1, fps));
    pacer_.Reset(Wall());
    ticker_.start(0);
}

void FrameClock::RunManual() {
    realtime_ = false;
    ticker_.stop();
}

void FrameClock::PaceBy(QQuickWindow* window) {
    if (window_) disconnect(window_, nullptr, this, nullptr);
    window_ = window;
    if (!window) return;
    // Both are emitted on this thread: the render loop is the basic one.
    connect(window, &QQuickWindow::afterRendering, this, &FrameClock::HoldFrame, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        if (realtime_) ArmTicker(true);
    });
}

void FrameClock::Tick() {
    if (!realtime_) return;
    const FramePacer::Frame f = pacer_.Begin(Wall());
    Step(std::min(f.dt, 0.25));
    // Nothing drawn: the next frame begins at this one's due time; a frame
    // drawn and shown re-arms the ticker sooner.
    if (realtime_ && !ticker_.isActive()) ArmTicker(false);
}

void FrameClock::ArmTicker(bool shown) {
    const double now = Wall();
    const double wait = pacer_.NextBegin(shown, now) - now;
    // Whole milliseconds, rounded up: the ticker never begins a frame early.
    ticker_.start(wait > 0 ? int(std::ceil(wait * 1000)) : 0);
}

void FrameClock::HoldFrame() {
    if (!realtime_) return;
    // Shown no earlier than the time it was built for, as on a display that
    // waits for its refresh; never longer than one period.
    const double until = std::min(pacer_.HoldUntil(), Wall() + pacer_.Period());
    // A sleep wakes up to a few tenths of a millisecond late: sleep short
    // of the time and wait out the rest.
    constexpr double kSpin = 0.0003;
    if (const double sleep = until - kSpin - Wall(); sleep > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    while (Wall() < until) std::this_thread::yield();
}

void FrameClock::Advance(double seconds, double dt) {
    for (double t = 0; t < seconds - 1e-9; t += dt) Step(std::min(dt, seconds - t));
}

void FrameClock::Step(double dt) {
    if (inFrame_) return;  // a nested event loop must not run a frame inside a frame
    inFrame_ = true;
    dt_ = dt;
    time_ += dt;
    ++frame_;
    emit frameStarted(time_);

    // Start: once, before the first Update of a component.
    auto starting = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& c : starting)
        if (c && !c->RunStart()) pendingStart_.push_back(c);

    // Fixed-rate callbacks catch up with the frame time.
    fixedAccum_ += dt;
    int fixedRuns = 0;
    while (fixedAccum_ >= fixedStep_ && fixedRuns < 16) {
        fixedAccum_ -= fixedStep_;
        ++fixedRuns;
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (auto* c = components_[i].data(); c && c->IsActive() && c->IsStarted()) c->FixedUpdate();
    }
    if (fixedRuns == 16) fixedAccum_ = 0;

    for (std::size_t i = 0; i < components_.size(); ++i)
        if (auto* c = components_[i].data(); c && c->IsActive() && c->IsStarted()) c->Update(dt);

    RunRoutines();
    RunTimers();

    for (std::size_t i = 0; i < components_.size(); ++i)
        if (auto* c = components_[i].data(); c && c->IsActive() && c->IsStarted()) c->LateUpdate();

    if (driver_->isRunning()) driver_->advance();
    Input::Instance().EndFrame();
    Reap();
    inFrame_ = false;
    emit frameFinished();
}

RoutineId FrameClock::Start(const void* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    auto st = std::make_shared<detail::RoutineState>();
    auto h = routine.Release();
    h.promise().state = st;
    st->root = h;
    st->leaf = h;
    st->owner = owner;
    st->id = nextId_++;
    routines_.push_back(st);
    // A started routine runs at once up to its first wait.
    Resume(st);
    return st->id;
}

void FrameClock::Resume(const std::shared_ptr<detail::RoutineState>& st) {
    if (st->cancelled || st->wait == detail::RoutineState::Wait::Done) return;
    st->running = true;
    st->wait = detail::RoutineState::Wait::Frame;  // a routine that never awaits is simply done
    auto leaf = st->leaf;
    leaf.resume();
    st->running = false;
    if (st->root.done()) st->wait = detail::RoutineState::Wait::Done;
}

void FrameClock::RunRoutines() {
    // Routines started during this pass wait for the next frame's pass.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        auto st = routines_[i];
        if (st->cancelled) continue;
        using W = detail::RoutineState::Wait;
        bool due = false;
        switch (st->wait) {
            case W::Start:
                due = true;
                break;
            case W::Time:
                due = time_ + 1e-9 >= st->wakeAt;
                break;
            case W::Frame:
                due = frame_ >= st->wakeFrame;
                break;
            case W::External:
                due = st->ready;
                break;
            case W::Done:
                break;
        }
        if (due) Resume(st);
    }
}

void FrameClock::Stop(RoutineId id) {
    for (auto& st : routines_)
        if (st->id == id) st->cancelled = true;
    if (!inFrame_) Reap();
}

void FrameClock::StopRoutinesOf(const void* owner) {
    for (auto& st : routines_)
        if (st->owner == owner) st->cancelled = true;
    if (!inFrame_) Reap();
}

bool FrameClock::IsRunning(RoutineId id) const {
    for (auto& st : routines_)
        if (st->id == id) return !st->cancelled && st->wait != detail::RoutineState::Wait::Done;
    return false;
}

std::size_t FrameClock::RoutineCount() const {
    return std::count_if(routines_.begin(), routines_.end(),
                         [](auto& st) { return !st->cancelled && st->wait != detail::RoutineState::Wait::Done; });
}

void FrameClock::Reap() {
    // Destroying a frame runs its locals' destructors, which may stop other
    // routines: collect first, destroy afterwards.
    std::vector<std::shared_ptr<detail::RoutineState>> dead;
    auto it = std::stable_partition(routines_.begin(), routines_.end(), [&](auto& st) {
        const bool over = st->cancelled || st->wait == detail::RoutineState::Wait::Done;
        return !(over && !st->running);
    });
    dead.assign(std::make_move_iterator(it), std::make_move_iterator(routines_.end()));
    routines_.erase(it, routines_.end());
    for (auto& st : dead) {
        auto root = std::exchange(st->root, {});
        if (root) root.destroy();
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead || !t.owner; }),
                  timers_.end());
    components_.erase(std::remove_if(components_.begin(), components_.end(), [](auto& c) { return c.isNull(); }),
                      components_.end());
}

TimerId FrameClock::Every(QObject* owner, double seconds, std::function<void()> fn) {
    Timer t{nextId_++, owner, std::max(seconds, 1e-6), time_ + seconds, std::move(fn), nullptr};
    timers_.push_back(std::move(t));
    return timers_.back().id;
}

TimerId FrameClock::OnFrame(QObject* owner, std::function<void(double)> fn) {
    Timer t{nextId_++, owner, 0, 0, nullptr, std::move(fn)};
    timers_.push_back(std::move(t));
    return timers_.back().id;
}

void FrameClock::CancelTimer(TimerId id) {
    for (auto& t : timers_)
        if (t.id == id) t.dead = true;
}

void FrameClock::RunTimers() {
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count && i < timers_.size(); ++i) {
        if (timers_[i].dead || !timers_[i].owner) continue;
        if (timers_[i].frameFn) {
            auto fn = timers_[i].frameFn;  // the callback may add timers
            fn(dt_);
            continue;
        }
        int fired = 0;
        while (i < timers_.size() && !timers_[i].dead && timers_[i].owner && time_ + 1e-9 >= timers_[i].next &&
               fired < 8) {
            timers_[i].next += timers_[i].interval;
            ++fired;
            auto fn = timers_[i].fn;
            fn();
        }
        if (i < timers_.size() && time_ >= timers_[i].next) timers_[i].next = time_ + timers_[i].interval;
    }
}

void FrameClock::Register(Component* c) {
    components_.emplace_back(c);
    pendingStart_.emplace_back(c);
}

void FrameClock::Unregister(Component* c) {
    StopRoutinesOf(c);
    for (auto& p : components_)
        if (p == c) p.clear();
}

}  // namespace cardroom
