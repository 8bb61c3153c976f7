// Marks a board area whose cards a game-log frame collects: the floor (its
// slot areas in `bufferRoots`, slot order), or a seat's hand or pile, by
// `title` ("floor", "mypae", "K", "T", "F", "P") and the seat `index`.
#pragma once

#include "engine/Component.h"

#include <QList>
#include <QQmlListProperty>
#include <QString>

namespace cardroom {

class KMatgoTransformCards : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QQmlListProperty<QQuickItem> bufferRoots READ BufferRoots)
public:
    using Component::Component;

    int index = 0;
    QString title;
    QList<QQuickItem*> bufferRoots;
    QQmlListProperty<QQuickItem> BufferRoots() { return {this, &bufferRoots}; }

    // Without sub-areas the card list of this area; with them, for each
    // sub-area i: i, ",", its card list, "&".
    QString CalcCards() const;
    // The shown cards below `root` in child order, each number followed by
    // ","; a hidden child and all below it count for nothing.
    static QString GetCards(const QQuickItem* root);
};

}  // namespace cardroom
