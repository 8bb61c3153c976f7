// How the Go-Stop pieces reach one another: `T::Instance()` is the one of the
// current scene (the last one made), or nullptr once it is gone.
#pragma once

namespace cardroom {

// A Go-Stop piece derives from this publicly. The piece is registered as
// this base while it is being made (it is not yet a T then) and is handed out
// as a T only once made; it is let go as soon as its destruction begins.
template <class T>
class SceneCurrent {
public:
    static T* Instance() { return current_ ? static_cast<T*>(current_) : nullptr; }

protected:
    SceneCurrent() { current_ = this; }
    ~SceneCurrent() {
        if (current_ == this) current_ = nullptr;
    }
    SceneCurrent(const SceneCurrent&) = delete;
    SceneCurrent& operator=(const SceneCurrent&) = delete;

private:
    static inline SceneCurrent* current_ = nullptr;
};

}  // namespace cardroom
