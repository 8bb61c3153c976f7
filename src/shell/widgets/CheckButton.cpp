#include "shell/widgets/CheckButton.h"

#include "shell/scene/ItemLook.h"
#include "shell/widgets/Looks.h"

namespace cardroom {

QStringList CheckButton::ButtonSprEntries() const {
    return EntriesOf(buttonSpr);
}
void CheckButton::SetButtonSpr(const QStringList& e) {
    buttonSpr = ResolveAll(e);
}

void CheckButton::Awake() {
    if (!IsButton(parentItem())) {
        ReportMissing(u"..", "QQuickAbstractButton");
        return;
    }
    OnClicked(parentItem(), this, [this] { PressClick(); });
}

void CheckButton::UpdateUI(bool callback) {
    QQuickItem* button = parentItem();
    const int look = isOn ? 1 : 0;
    if (!buttonSpr.isEmpty()) {
        SetPicture(button, buttonSpr.value(look));
    } else if (button && look < buttonTitle.size()) {
        SetText(button, buttonTitle[look]);
    }
    emit isOnChanged();
    if (callback && pressCallBack) pressCallBack(isOn);
}

void CheckButton::PressClick() {
    isOn = !isOn;
    UpdateUI(true);
}

}  // namespace cardroom
