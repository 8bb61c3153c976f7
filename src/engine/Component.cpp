/*
 * Takes a component from QML completion to its first callbacks and keeps the tables that find live
 * components by type. A completed component wakes at once, or waits in the hold list if its
 * context belongs to a screen still being built. Waking enters it in the type registry and the
 * frame clock before Awake() runs, and the destructor takes it out of both. The tables are static
 * and have no lock, so all of this must stay on one thread.
 */
#include "engine/Component.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QQmlContext>
#include <algorithm>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcComponent, "cardroom.component")

namespace cardroom {

// Holds plain pointers, so an entry must be removed before its component is gone.
static QHash<const QMetaObject*, QList<Component*>>& Types() {
    static QHash<const QMetaObject*, QList<Component*>> types;
    return types;
}

static QStringList& Errors() {
    static QStringList errors;
    return errors;
}

const QStringList& Component::LoadErrors() {
    return Errors();
}
void Component::ClearLoadErrors() {
    Errors().clear();
}

Component::Component(QQuickItem* parent) : QQuickItem(parent) {}

Component::~Component() {
    RemoveFromRegistry();
    FrameClock::Instance().Unregister(this);
}

QList<Component*>& Component::Registry(const QMetaObject* type) {
    return Types()[type];
}

void Component::AddToRegistry() {
    // Lists the component under its own type and each base up to Component, which is what lets a
    // lookup by base type find it. The types are remembered because in ~Component() metaObject()
    // no longer reports the derived class.
    for (const QMetaObject* m = metaObject(); m; m = m->superClass()) {
        Types()[m].append(this);
        registeredAs_.append(m);
        if (m == &Component::staticMetaObject) break;
    }
}

void Component::RemoveFromRegistry() {
    for (const QMetaObject* m : std::as_const(registeredAs_)) Types()[m].removeOne(this);
    registeredAs_.clear();
}

namespace {
// The screens being built, and their components that completed meanwhile.
struct Hold {
    std::vector<const QQmlContext*> contexts;
    std::vector<std::pair<const QQmlContext*, QPointer<Component>>> held;
};
Hold& TheHold() {
    static Hold hold;
    return hold;
}
const QQmlContext* HoldOf(const QObject* o) {
    const auto& held = TheHold().contexts;
    if (held.empty()) return nullptr;
    // Walks outwards, so with nested holds the innermost one claims the component, and ending that
    // one wakes it even if the outer hold remains.
    for (const QQmlContext* c = qmlContext(o); c; c = c->parentContext())
        if (std::find(held.begin(), held.end(), c) != held.end()) return c;
    return nullptr;
}
}  // namespace

void Component::BeginHold(const QQmlContext* context) {
    if (context) TheHold().contexts.push_back(context);
}

void Component::EndHold(const QQmlContext* context, bool wake) {
    Hold& hold = TheHold();
    const auto at = std::find(hold.contexts.begin(), hold.contexts.end(), context);
    if (!context || at == hold.contexts.end()) return;
    hold.contexts.erase(at);
    // This hold's entries are moved out before anything wakes, because Awake() may create
    // components or end another hold and so change the shared list. The QPointer is null for a
    // component destroyed while waiting.
    std::vector<QPointer<Component>> mine;
    std::erase_if(hold.held, [&](auto& h) {
        if (h.first != context) return false;
        mine.push_back(h.second);
        return true;
    });
    // Components given up here stay out of the registry and the frame clock, and IsActive()
    // remains false for them.
    if (!wake) return;
    for (const QPointer<Component>& c : mine)
        if (c) c->Wake();
}

void Component::componentComplete() {
    QQuickItem::componentComplete();
    if (const QQmlContext* hold = HoldOf(this)) {
        TheHold().held.emplace_back(hold, this);
        return;
    }
    Wake();
}

void Component::Wake() {
    completed_ = true;
    AddToRegistry();
    // Records the starting visibility before connecting, so OnShown() and OnHidden() report later
    // changes only; a component visible from the start gets no OnShown() here.
    shown_ = isVisible();
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible() == shown_) return;
        shown_ = isVisible();
        if (shown_)
            OnShown();
        else
            OnHidden();
    });
    FrameClock::Instance().Register(this);
    Awake();
}

bool Component::RunStart() {
    if (started_) return true;
    if (!IsActive()) return false;
    // Set before the call, so a nested RunStart() cannot run Start() twice.
    started_ = true;
    Start();
    return true;
}

bool Component::IsOptionalChild(QStringView path) const {
    // Declarations of derived classes add to those of their bases.
    const QMetaObject* m = metaObject();
    for (int i = m->classInfoCount() - 1; i >= 0; --i) {
        const QMetaClassInfo info = m->classInfo(i);
        if (qstrcmp(info.name(), "optionalChildren") != 0) continue;
        const QString entries = QString::fromUtf8(info.value());
        for (QStringView e : QStringView(entries).split(u' ', Qt::SkipEmptyParts)) {
            // The entry "Panel/Hand*" loses its star and matches "Panel/HandFx" as well as
            // "Panel/Hand"; an entry without a star must equal the path.
            if (e.endsWith(u'*') ? path.startsWith(e.chopped(1)) : path == e) return true;
        }
    }
    return false;
}

void Component::ReportMissing(QStringView path, const char* type) const {
    const QString key = path.toString() + QLatin1Char(' ') + QString::fromLatin1(type);
    if (reported_.contains(key)) return;
    reported_.append(key);
    const QString line = QStringLiteral("%1/%2 (%3)").arg(PathOf(this), path, QString::fromLatin1(type));
    Errors().append(line);
    qCCritical(lcComponent).noquote() << "Missing child:" << line;
}

QQuickItem* Component::Instantiate(QQmlComponent* tmpl, QQuickItem* parent, const QVariantMap& properties) {
    if (!tmpl) {
        ReportMissing(u"<template>", "QQmlComponent");
        return nullptr;
    }
    // The template's own context comes first, so its bindings resolve where it was declared.
    QQmlContext* ctx = tmpl->creationContext() ? tmpl->creationContext() : qmlContext(this);
    QObject* o = tmpl->createWithInitialProperties(properties, ctx);
    auto* item = qobject_cast<QQuickItem*>(o);
    if (!item) {
        for (const auto& e : tmpl->errors()) qCCritical(lcComponent).noquote() << "Template:" << e.toString();
        delete o;
        return nullptr;
    }
    // The first parent owns the object's lifetime, the second places it in the visual tree.
    // Creation has already completed the item, so unless held, its components ran Awake() before
    // either was set.
    item->setParent(parent);
    item->setParentItem(parent);
    return item;
}

}  // namespace cardroom
