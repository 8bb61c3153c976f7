// One field of a list row: the values of the record positions it claims,
// shown on its object (the parent item): a text, a picture or a button.
#pragma once

#include "engine/Component.h"

#include <functional>

namespace cardroom {

class ScrollItemSet : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> dataIndex MEMBER dataIndex)
    Q_PROPERTY(QString title MEMBER title)
public:
    enum class ItemType { None = 0, Text = 1, Image = 2, Button = 3 };
    Q_ENUM(ItemType)
    using ModifyCallBack = std::function<void(ScrollItemSet*)>;

    using Component::Component;
    QList<int> dataIndex;
    QString title;
    QStringList inData;
    ModifyCallBack modifyCallBack;

    // The set attached to `object`, or nullptr.
    static ScrollItemSet* Of(const QQuickItem* object);

    void Clear() { inData.clear(); }
    void Create(const QString& data) { inData.append(data); }
    // The callback when set, else inData[0] into the object's text.
    void UpdateUI();
    ItemType GetItemType() const;
    void SetText(const QString& t);
    QString GetText() const;
    void SetTextColor(const QColor& c);
    void SetSprite(const QUrl& spr);
    QQuickItem* GetButton() const;

    // Past the end of inData: an empty text, and 0 for the numbers.
    QString GetString(int off) const { return inData.value(off); }
    int GetNumber(int off) const;
    QString GetMoneyText(int off) const;
    // Shows the object's first `counter` children and hides the rest.
    void SetChildOnCounter(int counter);
    QQuickItem* GetFindChild(const QString& name) const;

    QQuickItem* Object() const { return parentItem(); }
};

}  // namespace cardroom
