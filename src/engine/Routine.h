// Timed routines: C++20 coroutines that resume on the frame clock.
//
//   Routine Dealer::DealStep() {
//       ShowCards();
//       co_await Seconds{0.5};
//       if (QPointer<Seat> s = seat; s) s->Flip();
//   }
//
// A routine does nothing until its owner starts it (Component::StartRoutine)
// and ends with its owner. It may await another routine, a number of seconds,
// the next frame or a Pending<T> (a web reply, say). Parameters are taken by
// value; other objects are held across a wait only through QPointer.
#pragma once

// moc cannot read the C++20 library headers; it needs nothing from here.
#ifndef Q_MOC_RUN

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace cardroom {

struct Seconds {
    double value;
};
struct NextFrame {};

namespace detail {

// What the frame clock knows of one started routine: the outermost frame,
// the innermost frame that is waiting, and what it waits for.
struct RoutineState {
    enum class Wait { Start, Time, Frame, External, Done };
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    Wait wait = Wait::Start;
    double wakeAt = 0;
    std::uint64_t wakeFrame = 0;
    bool ready = false;      // an External wait has completed
    bool running = false;    // inside resume(): destruction must wait
    bool cancelled = false;  // destroy at the next suspension
    const void* owner = nullptr;
    std::uint64_t id = 0;
};

void SuspendOnTime(RoutineState& state, std::coroutine_handle<> leaf, double seconds);
void SuspendOnFrame(RoutineState& state, std::coroutine_handle<> leaf);
void ReportRoutineError(std::exception_ptr error);

}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::shared_ptr<detail::RoutineState> state;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { detail::ReportRoutineError(std::current_exception()); }

        auto await_transform(Seconds s) noexcept;
        auto await_transform(NextFrame) noexcept;
        template <class A>
        A&& await_transform(A&& awaitable) noexcept {
            return std::forward<A>(awaitable);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return bool(handle_); }
    // Hands the frame over to the clock, which destroys it when it ends.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as part of the awaiting one.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() && noexcept;

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        auto& p = child.handle_.promise();
        p.state = parent.promise().state;
        p.continuation = parent;
        return child.handle_;
    }
    void await_resume() noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && noexcept {
    return ChildAwaiter{std::move(*this)};
}

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.state) p.state->wait = detail::RoutineState::Wait::Done;
    return std::noop_coroutine();
}

struct TimeAwaiter {
    detail::RoutineState* state;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept { detail::SuspendOnTime(*state, h, seconds); }
    void await_resume() const noexcept {}
};
struct FrameAwaiter {
    detail::RoutineState* state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept { detail::SuspendOnFrame(*state, h); }
    void await_resume() const noexcept {}
};

inline auto Routine::promise_type::await_transform(Seconds s) noexcept {
    return TimeAwaiter{state.get(), s.value};
}
inline auto Routine::promise_type::await_transform(NextFrame) noexcept {
    return FrameAwaiter{state.get()};
}

// A value that arrives later: made by whoever will deliver it (an HTTP
// request, a dialog), awaited by a routine. Completing it wakes the routine
// on the next routine pass of the frame clock, never from inside Complete().
// A routine destroyed while it waits runs the cancel hook, so that the work
// behind it can stop; completing after that is harmless.
template <class T>
class Pending {
    struct Shared {
        std::optional<T> value;
        std::weak_ptr<detail::RoutineState> waiter;
        std::function<void()> onCancel;
    };

public:
    class Completer {
    public:
        Completer() = default;
        void Complete(T value) const {
            auto s = shared_.lock();
            if (!s || s->value) return;
            s->value = std::move(value);
            s->onCancel = nullptr;
            if (auto w = s->waiter.lock()) w->ready = true;
        }
        // Set by the producer: what to do when nobody waits any more.
        void OnCancel(std::function<void()> fn) const {
            if (auto s = shared_.lock()) s->onCancel = std::move(fn);
        }
        bool Wanted() const { return !shared_.expired(); }

    private:
        friend class Pending;
        explicit Completer(std::weak_ptr<Shared> s) : shared_(std::move(s)) {}
        std::weak_ptr<Shared> shared_;
    };

    Pending() : shared_(std::make_shared<Shared>()) {}
    Completer MakeCompleter() const { return Completer(shared_); }
    bool Done() const { return shared_->value.has_value(); }
    const std::optional<T>& Value() const { return shared_->value; }

    struct Awaiter {
        std::shared_ptr<Shared> shared;
        bool await_ready() const noexcept { return shared->value.has_value(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto& st = *h.promise().state;
            shared->waiter = h.promise().state;
            st.leaf = h;
            st.ready = false;
            st.wait = detail::RoutineState::Wait::External;
        }
        T await_resume() { return std::move(*shared->value); }
        ~Awaiter() {
            if (shared && !shared->value && shared->onCancel) {
                auto fn = std::move(shared->onCancel);
                fn();
            }
        }
        Awaiter(std::shared_ptr<Shared> s) : shared(std::move(s)) {}
        Awaiter(Awaiter&&) = default;
    };
    Awaiter operator co_await() const noexcept { return Awaiter{shared_}; }

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace cardroom

#endif  // Q_MOC_RUN
