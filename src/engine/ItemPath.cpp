/*
 * Finds objects in a tree that has two kinds of parenthood, the visual one of Qt Quick items and
 * the plain QObject one, and names an object's place in it. Lookups return nullptr when nothing
 * matches.
 */
#include "engine/ItemPath.h"

#include <QQuickItem>
#include <deque>

namespace cardroom {

static QObject* ChildNamed(const QObject* parent, QStringView name) {
    if (auto* item = qobject_cast<const QQuickItem*>(parent)) {
        for (QQuickItem* c : item->childItems())
            if (c->objectName() == name) return c;
    }
    for (QObject* c : parent->children())
        if (c->objectName() == name) return c;
    return nullptr;
}

QObject* FindByPath(const QObject* root, QStringView path) {
    if (!root) return nullptr;
    const QObject* at = root;
    // Empty parts are skipped, so "Panel//Ok" equals "Panel/Ok" and an empty path gives root
    // itself. The first match at each step is final: a later sibling of the same name is not
    // tried.
    for (auto part : path.split(u'/', Qt::SkipEmptyParts)) {
        at = ChildNamed(at, part);
        if (!at) return nullptr;
    }
    return const_cast<QObject*>(at);
}

QObject* FindByName(const QObject* root, QStringView name) {
    if (!root) return nullptr;
    std::deque<const QObject*> queue{root};
    while (!queue.empty()) {
        const QObject* o = queue.front();
        queue.pop_front();
        if (o != root && o->objectName() == name) return const_cast<QObject*>(o);
        if (auto* item = qobject_cast<const QQuickItem*>(o))
            for (QQuickItem* c : item->childItems()) queue.push_back(c);
        // Items are queued through their visual parent only, or one that is also a QObject child
        // would be visited twice.
        for (QObject* c : o->children())
            if (!qobject_cast<QQuickItem*>(c)) queue.push_back(c);
    }
    return nullptr;
}

QString PathOf(const QObject* o) {
    QStringList names;
    while (o) {
        // An unnamed object appears by its class name, which FindByPath() would not match.
        names.prepend(o->objectName().isEmpty() ? QString::fromUtf8(o->metaObject()->className()) : o->objectName());
        auto* item = qobject_cast<const QQuickItem*>(o);
        o = item && item->parentItem() ? item->parentItem() : o->parent();
    }
    return names.join(u'/');
}

QQuickItem* FirstChild(const QQuickItem* item) {
    if (!item) return nullptr;
    const auto kids = item->childItems();
    return kids.isEmpty() ? nullptr : kids.first();
}

}  // namespace cardroom
