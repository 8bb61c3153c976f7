#include "shell/widgets/BtPager.h"

#include "shell/scene/ItemLook.h"
#include "shell/widgets/Looks.h"

namespace cardroom {

QStringList BtPager::ButtonSprEntries() const {
    return EntriesOf(buttonSprs);
}
void BtPager::SetButtonSprs(const QStringList& e) {
    buttonSprs = ResolveAll(e);
}
QVariantList BtPager::ColorValues() const {
    return VariantsOf(colors);
}
void BtPager::SetColors(const QVariantList& v) {
    colors = ColorsOf(v);
}

void BtPager::Start() {
    const auto kids = childItems();
    for (int i = 0; i < pageTot && i < kids.size(); ++i) OnClicked(kids[i], this, [this, i] { PressPage(i); });
    SetPage(0);
}

void BtPager::Look(QQuickItem* button, int which) {
    if (buttonSprs.size() == 2)
        SetPicture(button, buttonSprs[which]);
    else if (which < colors.size())
        SetColor(button, colors[which]);
}

void BtPager::SetPage(int n) {
    const auto kids = childItems();
    for (int i = 0; i < pageTot && i < kids.size(); ++i) Look(kids[i], 0);
    if (n >= 0 && n < pageTot && n < kids.size()) Look(kids[n], 1);
    curPage = n;
    emit curPageChanged();
}

void BtPager::PressPage(int n) {
    SetPage(n);
    if (pageCallBack) pageCallBack(n);
}

}  // namespace cardroom
