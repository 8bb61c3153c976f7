#include "shell/widgets/ScrollItemSet.h"

#include "shell/scene/ItemLook.h"
#include "shell/scene/ShellHooks.h"

namespace cardroom {

ScrollItemSet* ScrollItemSet::Of(const QQuickItem* object) {
    if (!object) return nullptr;
    for (QQuickItem* c : object->childItems())
        if (auto* s = qobject_cast<ScrollItemSet*>(c)) return s;
    return nullptr;
}

void ScrollItemSet::UpdateUI() {
    if (modifyCallBack) {
        modifyCallBack(this);
        return;
    }
    if (HasText(Object())) cardroom::SetText(Object(), GetString(0));
}

ScrollItemSet::ItemType ScrollItemSet::GetItemType() const {
    if (HasText(Object())) return ItemType::Text;
    if (HasPicture(Object())) return ItemType::Image;
    if (IsButton(Object())) return ItemType::Button;
    return ItemType::None;
}

void ScrollItemSet::SetText(const QString& t) {
    cardroom::SetText(Object(), t);
}

QString ScrollItemSet::GetText() const {
    return cardroom::Text(Object());
}

void ScrollItemSet::SetTextColor(const QColor& c) {
    if (HasText(Object())) SetColor(Object(), c);
}

void ScrollItemSet::SetSprite(const QUrl& spr) {
    SetPicture(Object(), spr);
}

QQuickItem* ScrollItemSet::GetButton() const {
    return IsButton(Object()) ? Object() : nullptr;
}

int ScrollItemSet::GetNumber(int off) const {
    if (inData.isEmpty()) return 0;
    const QString s = GetString(off).trimmed();
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? n : int(s.toDouble());
}

QString ScrollItemSet::GetMoneyText(int off) const {
    return ShellHooks::Instance().moneyString(GetString(off).trimmed().toDouble());
}

void ScrollItemSet::SetChildOnCounter(int counter) {
    if (!Object()) return;
    int position = 0;
    for (QQuickItem* c : Object()->childItems()) {
        if (qobject_cast<ScrollItemSet*>(c)) continue;
        c->setVisible(position < counter);
        ++position;
    }
}

QQuickItem* ScrollItemSet::GetFindChild(const QString& name) const {
    return qobject_cast<QQuickItem*>(FindByPath(Object(), name));
}

}  // namespace cardroom
