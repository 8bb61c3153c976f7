// The one frame clock: gives each frame its time, runs the per-frame
// callbacks of live components, resumes routines, fires repeating timers and
// drives QML animations. The application runs it in real time; tests step it
// by hand, so that a whole game takes milliseconds and nothing sleeps.
#pragma once

#include "engine/FramePacer.h"
#include "engine/Routine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QQuickWindow;

namespace cardroom {

class Component;
class ClockAnimationDriver;

using RoutineId = std::uint64_t;

// Where an exception that escapes a routine goes; by default a log line.
void SetRoutineErrorHook(std::function<void(const QString&)> hook);
using TimerId = std::uint64_t;

class FrameClock : public QObject {
    Q_OBJECT
public:
    static FrameClock& Instance();

    // Real time: frames follow the wall clock, `fps` a second on a grid.
    void RunRealtime(int fps = 60);
    // In real time, frames are paced by what `window` shows: a frame drawn
    // is held until its due time, and the next one begins once it is shown.
    void PaceBy(QQuickWindow* window);
    // Manual: nothing advances until Step(); the default, and what tests use.
    void RunManual();
    bool IsRealtime() const { return realtime_; }

    // One frame, `dt` seconds after the last. Tests call it directly.
    void Step(double dt);
    // Steps `seconds` of frame time in frames of `dt`.
    void Advance(double seconds, double dt = 1.0 / 60);

    double Time() const { return time_; }
    double DeltaTime() const { return dt_; }
    std::uint64_t FrameCount() const { return frame_; }

    // Fixed-rate callbacks run this often, however long a frame is.
    double FixedStep() const { return fixedStep_; }
    void SetFixedStep(double seconds) { fixedStep_ = seconds; }

    // Routines. The owner's destruction stops them; so does StopRoutines.
    RoutineId Start(const void* owner, Routine routine);
    void Stop(RoutineId id);
    void StopRoutinesOf(const void* owner);
    bool IsRunning(RoutineId id) const;
    std::size_t RoutineCount() const;

    // Repeating timers, fired from the frame loop; they end with the owner.
    TimerId Every(QObject* owner, double seconds, std::function<void()> fn);
    void CancelTimer(TimerId id);

    // A plain per-frame callback for objects that are not components.
    TimerId OnFrame(QObject* owner, std::function<void(double)> fn);

    // Components register themselves; nothing else calls these.
    void Register(Component* c);
    void Unregister(Component* c);

signals:
    void frameStarted(double time);
    void frameFinished();

private:
    FrameClock();
    ~FrameClock() override;
    void RunRoutines();
    void Resume(const std::shared_ptr<detail::RoutineState>& st);
    void RunTimers();
    void Reap();
    void Tick();
    void ArmTicker(bool shown);
    void HoldFrame();
    double Wall() const { return wall_.nsecsElapsed() / 1e9; }

    struct Timer {
        TimerId id;
        QPointer<QObject> owner;
        double interval;
        double next;
        std::function<void()> fn;
        std::function<void(double)> frameFn;
        bool dead = false;
    };

    bool realtime_ = false;
    double time_ = 0;
    double dt_ = 0;
    double fixedAccum_ = 0;
    double fixedStep_ = 1.0 / 60;
    std::uint64_t frame_ = 0;
    std::uint64_t nextId_ = 1;
    QTimer ticker_;
    QElapsedTimer wall_;
    FramePacer pacer_;
    QPointer<QQuickWindow> window_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<Timer> timers_;
    std::vector<QPointer<Component>> components_;
    std::vector<QPointer<Component>> pendingStart_;
    ClockAnimationDriver* driver_ = nullptr;
    bool inFrame_ = false;
};

}  // namespace cardroom
