// How the Go-Stop pieces reach one another: `T::Instance()` is the one of the
// current scene (the last one made), or nullptr once it is gone.
#pragma once

#include <QPointer>

namespace cardroom {

// A Go-Stop piece derives from its Component first and from this second, so
// its QObject is whole when this registers it.
template <class T>
class SceneCurrent {
public:
    static T* Instance() { return current_.data(); }

protected:
    SceneCurrent() { current_ = static_cast<T*>(this); }
    ~SceneCurrent() {
        if (current_.data() == static_cast<T*>(this)) current_ = nullptr;
    }
    SceneCurrent(const SceneCurrent&) = delete;
    SceneCurrent& operator=(const SceneCurrent&) = delete;

private:
    static inline QPointer<T> current_;
};

}  // namespace cardroom
