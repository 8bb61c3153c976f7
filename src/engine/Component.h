// The base of every screen component: a QQuickItem whose name is its
// objectName and whose "shown" is its effective visibility, with the
// callbacks of the frame clock.
//
// Order: Awake() when QML has built the item and its children (resolve named
// children here with Require); Start() once, on the first frame in which the
// component is shown; then each frame FixedUpdate() (at the fixed rate),
// Update(dt), the routines, the timers and LateUpdate(). OnShown()/OnHidden()
// follow visibility. Hidden components get no per-frame calls; their routines
// and timers still run.
#pragma once

#include "engine/FrameClock.h"
#include "engine/ItemPath.h"
#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariantMap>

namespace cardroom {

class Component : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit Component(QQuickItem* parent = nullptr);
    ~Component() override;

    // Live components of a type (or derived from it), in creation order,
    // without walking the tree.
    template <class T>
    static T* FindFirst() {
        for (Component* c : Registry(&T::staticMetaObject))
            if (auto* t = qobject_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    static QList<T*> FindAll() {
        QList<T*> out;
        for (Component* c : Registry(&T::staticMetaObject))
            if (auto* t = qobject_cast<T*>(c)) out.append(t);
        return out;
    }

    // Required children that were missing, as "Path (Component)".
    static const QStringList& LoadErrors();
    static void ClearLoadErrors();

    bool IsActive() const { return completed_ && isVisible(); }
    bool IsStarted() const { return started_; }

    // Routines owned by this component.
    RoutineId StartRoutine(Routine routine) { return FrameClock::Instance().Start(this, std::move(routine)); }
    void StopRoutine(RoutineId id) { FrameClock::Instance().Stop(id); }
    void StopAllRoutines() { FrameClock::Instance().StopRoutinesOf(this); }
    TimerId Every(double seconds, std::function<void()> fn) {
        return FrameClock::Instance().Every(this, seconds, std::move(fn));
    }

    // The child at `path` ("Panel/Ok"), or nullptr. Every named child is
    // required unless the class declares it optional: a lookup that finds no
    // child of that type (or one of another type) fails the load with its
    // path, once per component and path. Optional children are declared in
    // one place per class, as a blank-separated list where "Name*" stands
    // for every path that starts with "Name":
    //     Q_CLASSINFO("optionalChildren", "TogglePresent Panel/HandFx")
    template <class T = QQuickItem>
    T* Child(QStringView path) const {
        T* t = qobject_cast<T*>(FindByPath(this, path));
        if (!t && !IsOptionalChild(path)) ReportMissing(path, T::staticMetaObject.className());
        return t;
    }
    // The same lookup, for a child that the class resolves once at load.
    template <class T = QQuickItem>
    T* Require(QStringView path) const {
        return Child<T>(path);
    }
    // Whether the class (or a base) declares `path` optional.
    bool IsOptionalChild(QStringView path) const;

    // A new object from a template, parented to `parent`; `properties` sets
    // its required properties. nullptr, with the reason logged, on failure.
    QQuickItem* Instantiate(QQmlComponent* tmpl, QQuickItem* parent, const QVariantMap& properties = {});
    template <class T>
    T* Instantiate(QQmlComponent* tmpl, QQuickItem* parent, const QVariantMap& properties = {}) {
        QQuickItem* item = Instantiate(tmpl, parent, properties);
        auto* t = qobject_cast<T*>(item);
        if (item && !t) {
            ReportMissing(u"<template>", T::staticMetaObject.className());
            item->deleteLater();
        }
        return t;
    }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void Update(double dt) { Q_UNUSED(dt); }
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}

    // Called by the frame clock; false while the component is not yet shown.
    bool RunStart();

    // While a screen is built over several frames, its components (those
    // made in `context` or a context below it) wait to be woken until the
    // whole screen stands: then each gets Awake() in the order QML completed
    // them. Components made elsewhere meanwhile wake at once. EndHold(false)
    // gives the held ones up without waking them (their build was abandoned).
    // Several screens may be held at once, each by its own context.
    static void BeginHold(const QQmlContext* context);
    static void EndHold(const QQmlContext* context, bool wake);

protected:
    void componentComplete() override;
    void ReportMissing(QStringView path, const char* type) const;

private:
    static QList<Component*>& Registry(const QMetaObject* type);
    void AddToRegistry();
    void RemoveFromRegistry();
    void Wake();

    QList<const QMetaObject*> registeredAs_;
    mutable QStringList reported_;
    bool completed_ = false;
    bool started_ = false;
    bool shown_ = false;
};

}  // namespace cardroom
