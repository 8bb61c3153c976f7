#include "shell/widgets/TabButton.h"

#include "shell/scene/ItemLook.h"
#include "shell/widgets/Looks.h"

namespace cardroom {

QStringList TabButton::ButtonSprEntries() const {
    return EntriesOf(buttonSprs);
}
void TabButton::SetButtonSprs(const QStringList& e) {
    buttonSprs = ResolveAll(e);
}
QVariantList TabButton::ColorValues() const {
    return VariantsOf(colors);
}
void TabButton::SetColors(const QVariantList& v) {
    colors = ColorsOf(v);
}

QQuickItem* TabButton::Tab(QQuickItem* child) const {
    if (type != 1) return child;
    const auto kids = child->childItems();
    return kids.isEmpty() ? nullptr : kids.first();
}

void TabButton::Start() {
    const auto kids = childItems();
    for (int r = 0; r < kids.size(); ++r) {
        OnClicked(kids[r], this, [this, r] { SetSelect(r, true); });
        if (type == 1)
            if (QQuickItem* tab = Tab(kids[r])) OnClicked(tab, this, [this, r] { SetSelect(r, true); });
    }
}

void TabButton::SetSelect(int n, bool callback) {
    const auto kids = childItems();
    for (int i = 0; i < kids.size(); ++i) {
        QQuickItem* tab = Tab(kids[i]);
        if (!tab) continue;
        auto* check = qobject_cast<QQuickItem*>(FindByPath(tab, u"Check"));
        if (check) check->setVisible(false);
        if (type == 0 && !buttonSprs.isEmpty()) SetPicture(tab, buttonSprs.value(i == n ? 1 : 0));
        if (type == 0 && !colors.isEmpty()) SetColor(tab, colors.value(i == n ? 1 : 0));
        if (i == n && check) check->setVisible(true);
    }
    if (callback && pressCallBack) pressCallBack(n);
}

}  // namespace cardroom
