// The one frame clock: gives each frame its time, runs the per-frame
// callbacks of live components, resumes routines, fires repeating timers and
// drives QML animations. The application runs it in real time; tests step it
// by hand, so that a whole game takes milliseconds and nothing sleeps.
#pragma once

#include "engine/Routine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

    // Real time: frames follow the wall clock at about `fps` a second.
    void RunRealtime(int fps = 60);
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

private:
    FrameClock();
    ~FrameClock() override;
    void RunRoutines();
    void Resume(const std::shared_ptr<detail::RoutineState>& st);
    void RunTimers();
    void Reap();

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
    double lastWall_ = 0;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<Timer> timers_;
    std::vector<QPointer<Component>> components_;
    std::vector<QPointer<Component>> pendingStart_;
    ClockAnimationDriver* driver_ = nullptr;
    bool inFrame_ = false;
};

}  // namespace cardroom
