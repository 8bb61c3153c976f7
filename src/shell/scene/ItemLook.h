// What the widgets need of plain Qt Quick items, found by their properties:
// a button is any Templates button (it has clicked/pressed/released), a
// picture is anything with a `source`, a text anything with a `text`.
#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <functional>
#include <optional>

class QQuickItem;

namespace cardroom {

bool IsButton(const QObject* o);
bool HasText(const QObject* o);
bool HasPicture(const QObject* o);

// Runs `fn` on each click of `button`, for as long as `context` lives.
bool OnClicked(QObject* button, QObject* context, std::function<void()> fn);
// Pointer down and up (a press that is cancelled counts as up).
void OnPressAndRelease(QObject* button, QObject* context, std::function<void()> down, std::function<void()> up);

// The picture: `source`, or the source of a button's picture background.
void SetPicture(QObject* o, const QUrl& url);
QUrl Picture(const QObject* o);
// The colour: `color`, or the colour of a button's background.
void SetColor(QObject* o, const QColor& c);
std::optional<QColor> Color(const QObject* o);
void SetText(QObject* o, const QString& t);
QString Text(const QObject* o);

// The length of one pixel of the window in `item`'s own units: a move or a
// turn shorter than that changes nothing the player sees.
double DevicePixel(const QQuickItem* item);

// The child item named `name` among the direct children, or nullptr.
QQuickItem* DirectChild(const QQuickItem* item, const QString& name);

}  // namespace cardroom
