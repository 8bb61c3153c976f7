/*
 * Reads, writes and listens to Qt Quick items through their meta-object, by property and signal
 * name, so the concrete item types are not needed here. The picture and colour functions try the
 * item's own property first and then, for a button, its background's; an item with neither is left
 * alone. Presses and clicks reach a plain function through a Relay object owned by the context.
 */
#include "shell/scene/ItemLook.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

namespace cardroom {

namespace {

// Carries a signal found by name to a function; lives as long as its context.
class Relay : public QObject {
    Q_OBJECT
public:
    // As a child of `context` the relay is deleted with it, which also ends the connection, so
    // `fn` is not called after that.
    Relay(QObject* context, std::function<void()> fn) : QObject(context), fn_(std::move(fn)) {}
public slots:
    void Fire() {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

bool Connect(QObject* sender, const char* signature, QObject* context, std::function<void()> fn) {
    // The signal is looked up at run time; a sender without it gives -1, and then no relay is
    // made.
    const int index = sender->metaObject()->indexOfSignal(signature);
    if (index < 0) return false;
    auto* relay = new Relay(context, std::move(fn));
    const QMetaMethod slot = relay->metaObject()->method(relay->metaObject()->indexOfSlot("Fire()"));
    return bool(QObject::connect(sender, sender->metaObject()->method(index), relay, slot));
}

bool HasProperty(const QObject* o, const char* name) {
    return o && o->metaObject()->indexOfProperty(name) >= 0;
}

// A button's look lives in its background when it has no picture or colour of its own.
QObject* Background(const QObject* o) {
    if (!IsButton(o)) return nullptr;
    return o->property("background").value<QObject*>();
}

}  // namespace

bool IsButton(const QObject* o) {
    return o && o->inherits("QQuickAbstractButton");
}

bool HasText(const QObject* o) {
    return HasProperty(o, "text");
}

bool HasPicture(const QObject* o) {
    return HasProperty(o, "source");
}

// False means that nothing was connected and `fn` will not run.
bool OnClicked(QObject* button, QObject* context, std::function<void()> fn) {
    if (!IsButton(button)) return false;
    return Connect(button, "clicked()", context, std::move(fn));
}

void OnPressAndRelease(QObject* button, QObject* context, std::function<void()> down, std::function<void()> up) {
    if (!IsButton(button)) return;
    Connect(button, "pressed()", context, std::move(down));
    // `up` is copied rather than moved because it serves two signals: a press ends in either a
    // release or a cancel.
    Connect(button, "released()", context, up);
    Connect(button, "canceled()", context, up);
}

void SetPicture(QObject* o, const QUrl& url) {
    if (HasPicture(o))
        o->setProperty("source", url);
    else if (QObject* bg = Background(o); HasPicture(bg))
        bg->setProperty("source", url);
}

QUrl Picture(const QObject* o) {
    if (HasPicture(o)) return o->property("source").toUrl();
    if (QObject* bg = Background(o); HasPicture(bg)) return bg->property("source").toUrl();
    return {};
}

void SetColor(QObject* o, const QColor& c) {
    if (HasProperty(o, "color"))
        o->setProperty("color", c);
    else if (QObject* bg = Background(o); HasProperty(bg, "color"))
        bg->setProperty("color", c);
}

std::optional<QColor> Color(const QObject* o) {
    if (HasProperty(o, "color")) return o->property("color").value<QColor>();
    if (QObject* bg = Background(o); HasProperty(bg, "color")) return bg->property("color").value<QColor>();
    // Tells an item that has no colour from one whose colour is merely transparent.
    return std::nullopt;
}

void SetText(QObject* o, const QString& t) {
    if (HasText(o)) o->setProperty("text", t);
}

QString Text(const QObject* o) {
    return HasText(o) ? o->property("text").toString() : QString();
}

// Grandchildren are not searched, and of several children with the same name the first is
// returned.
QQuickItem* DirectChild(const QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    for (QQuickItem* c : item->childItems())
        if (c->objectName() == name) return c;
    return nullptr;
}

}  // namespace cardroom

#include "ItemLook.moc"

namespace cardroom {

double DevicePixel(const QQuickItem* item) {
    if (!item) return 1;
    // Mapping a step of one unit to the scene measures the scale whatever the rotation. At scale 2
    // and a pixel ratio of 1.5 the step spans 3 pixels, so one pixel is 1/3 of a unit.
    const QPointF a = item->mapToScene(QPointF(0, 0));
    const QPointF b = item->mapToScene(QPointF(1, 0));
    const double ratio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
    const double pixels = std::hypot(b.x() - a.x(), b.y() - a.y()) * ratio;
    // An item scaled to nothing spans 0 pixels; answering 1.0 avoids dividing by zero.
    return pixels > 0 ? 1.0 / pixels : 1.0;
}

}  // namespace cardroom
