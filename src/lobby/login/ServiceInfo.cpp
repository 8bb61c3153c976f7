/*
 * Shows the consent panel when the running version has no stored acceptance, and reports the
 * outcome through one callback. WindowOpen either finishes at once or shows the panel, which then
 * ends in PressOK or WindowClose. The callback has to be set before WindowOpen, since it may run
 * inside that call.
 */
#include "lobby/login/ServiceInfo.h"

#include "engine/ItemPath.h"
#include "lobby/login/LobbyLogin.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ShellHooks.h"

namespace cardroom {

namespace {

const QString kAcceptedKey = QStringLiteral("ServiceInfo");

// A null toggle, or an item without a `checked` property, counts as off.
bool IsOn(const QQuickItem* toggle) {
    return toggle && toggle->property("checked").toBool();
}

}  // namespace

ServiceInfo::ServiceInfo(QQuickItem* parent) : Component(parent), version(Device::ApplicationVersion()) {}
ServiceInfo::~ServiceInfo() = default;

void ServiceInfo::Awake() {
    if (childItems().isEmpty()) ReportMissing(u"<panel>", "QQuickItem");
    if (!totalToggle) ReportMissing(u"totalToggle", "QQuickItem");
    if (toggles.size() != 2) ReportMissing(u"toggles (two)", "QQuickItem");
}

void ServiceInfo::ShowPanel(bool on) {
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(on);
}

void ServiceInfo::Finish(int n) {
    // The callback may install the next one; take it first.
    InfoDoneCallBack done = infoDoneCallBack;
    if (done) done(n);
}

bool ServiceInfo::IsOpen() const {
    const QQuickItem* panel = FirstChild(this);
    return panel && panel->isVisible();
}

// Tests for equality, not order: a stored number that differs from this version's, lower or
// higher, makes the panel appear again.
bool ServiceInfo::Accepted() const {
    const auto& s = Settings::Instance();
    return s.Has(kAcceptedKey) && s.GetFloat(kAcceptedKey) == VersionNumber(version);
}

void ServiceInfo::WindowOpen() {
    if (Accepted()) {
        Finish(0);
        return;
    }
    ShowPanel(true);
}

// Stores nothing, so the next WindowOpen asks again. The 0 is also what an earlier acceptance
// reports; Accepted() tells the two apart.
void ServiceInfo::WindowClose() {
    ShowPanel(false);
    Finish(0);
}

// Copies the state the total toggle has at the time of the call, so the toggle must have changed
// before this runs.
void ServiceInfo::PressTotal() {
    const bool on = IsOn(totalToggle);
    for (QQuickItem* t : std::as_const(toggles))
        if (t) t->setProperty("checked", on);
}

bool ServiceInfo::CheckOk() const {
    // With an empty list the loop below would find nothing to object to, so that case is refused
    // here.
    if (!IsOn(totalToggle) || toggles.isEmpty()) return false;
    for (const QQuickItem* t : toggles)
        if (!IsOn(t)) return false;
    return true;
}

void ServiceInfo::PressOK() {
    if (!CheckOk()) {
        Alert(QStringLiteral("체크박스를 선택하세요"));
        return;
    }
    ShowPanel(false);
    // Stored before Finish, so a callback that asks Accepted() already gets true.
    Settings::Instance().SetFloat(kAcceptedKey, VersionNumber(version));
    Finish(1);
}

void ServiceInfo::PressPersonalInfo() {
    const QUrl page(Channels::Instance().makeURL(QStringLiteral("personalinfo/infox.html")));
    // Without a browser the button would seem dead: the address is given instead.
    if (!ShellHooks::Instance().openUrl(page))
        Alert(QStringLiteral("브라우저를 열 수 없습니다.\n아래 주소에서 보실 수 있습니다.\n") + page.toDisplayString());
}

}  // namespace cardroom
