// One list row or record view: spreads a record whose fields are joined by
// `splitChar` over the ScrollItemSets below it.
#pragma once

#include "engine/Component.h"
#include "shell/widgets/ScrollItemSet.h"

namespace cardroom {

class ScrollItemSetPack : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString splitChar MEMBER splitChar)
public:
    using Component::Component;
    QString splitChar;
    QList<QPointer<ScrollItemSet>> items;  // depth first, a parent's set before its children's

    void Create();
    // Field i goes to the first item that claims i; unclaimed fields are dropped.
    // The display is left alone.
    void SetString(const QString& data);
    ScrollItemSet* GetItem(int index) const;
    ScrollItemSet* GetItem(const QString& title) const;
    // The first value of the item claiming `index`; 0 when none claims it.
    int GetNumber(int index) const;
    void PrintItems() const;
};

}  // namespace cardroom
