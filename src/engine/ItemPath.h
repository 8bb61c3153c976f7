// Children by path: "Panel/Buttons/Ok" walks object names down the item tree.
#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

class QQuickItem;

namespace cardroom {

// The object at `path` below `root`, or nullptr. Each step looks among the
// visual children first and then among the plain child objects.
QObject* FindByPath(const QObject* root, QStringView path);

// The first object named `name` anywhere below `root`, breadth first.
QObject* FindByName(const QObject* root, QStringView name);

// "Root/Panel/Ok": the names from the top of the tree down to `o`.
QString PathOf(const QObject* o);

// The first visual child of `item` (a dialog's panel, by convention), or nullptr.
QQuickItem* FirstChild(const QQuickItem* item);

}  // namespace cardroom
