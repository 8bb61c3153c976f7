/*
 * Runs the settings window on a set of pending choices. WindowOpen copies the saved values into
 * the select fields, wires the option rows, builds the avatar and flag buttons and marks the
 * current choices. Each Press method changes one select field and redraws its marks. PressOk is
 * where the fields are written back to EnvInfo and MyInfo and the server is told, so closing the
 * window without it leaves the saved values alone.
 */
#include "lobby/lobby/WindowSetup.h"

#include "engine/ItemPath.h"
#include "lobby/lobby/LobbyPacket.h"
#include "shell/net/Channels.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"
#include "shell/windows/PanelTween.h"

namespace cardroom {

namespace {

// The selection mark of an option: its child "Mark", else its first child.
void Mark(const QList<QQuickItem*>& options, int selected) {
    for (int i = 0; i < options.size(); ++i) {
        QQuickItem* mark = DirectChild(options[i], QStringLiteral("Mark"));
        if (!mark) mark = FirstChild(options[i]);
        // A selected number outside the list hides every mark: with four options, 7 matches none
        // of the indexes 0 to 3.
        if (mark) mark->setVisible(i == selected);
    }
}

void ShowSprite(QQuickItem* option, const QString& packName, int sprite) {
    ResourcePack* pack = ResourcePackManager::Instance().GetByName(packName);
    QQuickItem* picture = DirectChild(option, QStringLiteral("Picture"));
    // With no such pack or no "Picture" child, the option keeps the look it has.
    if (!pack || !picture) return;
    if (auto spr = pack->GetByHandleSprite(sprite)) SetPicture(picture, spr->url);
}

QList<QQuickItem*> Live(const QList<QPointer<QQuickItem>>& items) {
    QList<QQuickItem*> out;
    for (const auto& i : items)
        if (i) out.append(i);
    return out;
}

}  // namespace

// The option number is the position among the row's buttons, not among all its children, so a
// label between them does not shift it. A null row gives an empty list, which lets the callers
// loop without a check.
QList<QQuickItem*> WindowSetup::Options(QQuickItem* row) const {
    QList<QQuickItem*> out;
    if (!row) return out;
    for (QQuickItem* c : row->childItems())
        if (out.size() < kOptions && IsButton(c)) out.append(c);
    return out;
}

void WindowSetup::ShowOptionPictures() {
    const auto tables = Options(tableColor), fronts = Options(frontCard), backs = Options(backCard);
    // Table and back options take sprite n of a single pack, while the front options take the same
    // sprite from pack n, so each shows one card in a different design.
    for (int n = 0; n < tables.size(); ++n) ShowSprite(tables[n], tablePack, n);
    for (int n = 0; n < fronts.size(); ++n) ShowSprite(fronts[n], frontPacks.value(n), frontSprite);
    for (int n = 0; n < backs.size(); ++n) ShowSprite(backs[n], backPack, n);
}

// The row's buttons outlive each opening of the window, so their click handlers hang on
// optionContext_, which WindowOpen replaces. Without that, a second opening would leave two
// handlers on one button.
void WindowSetup::WireRow(QQuickItem* row, void (WindowSetup::*press)(int)) {
    const auto options = Options(row);
    for (int n = 0; n < options.size(); ++n)
        OnClicked(options[n], optionContext_, [this, press, n] { (this->*press)(n); });
}

// Makes one button per sprite of the pack, so the list index, the sprite number and the value
// given to press are the same. The fourth button of "Flag" is named "Flag3" and passes 3. These
// buttons are made anew at each opening, so each serves as the context of its own click handler.
QList<QPointer<QQuickItem>> WindowSetup::MakeButtons(const QString& packName, QQmlComponent* pref, QQuickItem* root,
                                                     void (WindowSetup::*press)(int)) {
    QList<QPointer<QQuickItem>> out;
    ResourcePack* pack = ResourcePackManager::Instance().GetByName(packName);
    if (!pack || !pref || !root) return out;
    for (int i = 0; i < pack->GetCountSprite(); ++i) {
        QQuickItem* b = Instantiate(pref, root);
        // A failed creation ends the loop and the buttons made so far are still returned.
        if (!b) break;
        b->setScale(1);
        b->setVisible(true);
        b->setObjectName(QStringLiteral("%1%2").arg(packName).arg(i));
        QQuickItem* picture = DirectChild(b, QStringLiteral("Picture"));
        if (auto spr = pack->GetByHandleSprite(i)) SetPicture(picture ? picture : b, spr->url);
        OnClicked(b, b, [this, press, i] { (this->*press)(i); });
        out.append(b);
    }
    return out;
}

void WindowSetup::WindowOpen() {
    if (QQuickItem* panel = Panel()) panel->setVisible(true);
    if (tabButton && windowRoot) {
        const auto pages = windowRoot->childItems();
        for (int i = 0; i < pages.size(); ++i) pages[i]->setVisible(i == 0);
        // The callback is kept by the tab button and may run after the page root is gone, so it
        // holds a QPointer of its own.
        QPointer<QQuickItem> pagesRoot(windowRoot);
        tabButton->pressCallBack = [pagesRoot](int n) {
            if (!pagesRoot) return;
            const auto pages = pagesRoot->childItems();
            for (int i = 0; i < pages.size(); ++i) pages[i]->setVisible(i == n);
        };
        tabButton->SetSelect(0, false);
    }
    // deleteLater leaves the old buttons alive until the event loop gets to them. The lists are
    // cleared at once, so marking does not touch them.
    for (auto& b : avatas)
        if (b) b->deleteLater();
    for (auto& b : flags)
        if (b) b->deleteLater();
    avatas.clear();
    flags.clear();

    const EnvInfo& env = MyInfo::envInfo();
    selectTable = env.tableColor;
    selectFront = env.cardFrontDeck;
    selectBack = env.cardBackDeck;

    // Must come before WireRow, since deleting the old context drops the handlers of the previous
    // opening.
    delete optionContext_;
    optionContext_ = new QObject(this);
    WireRow(tableColor, &WindowSetup::PressTableColor);
    WireRow(frontCard, &WindowSetup::PressFrontColor);
    WireRow(backCard, &WindowSetup::PressBackColor);
    ShowOptionPictures();
    SetTableColor();
    SetCardFront();
    SetBackFront();

    avatas = MakeButtons(QStringLiteral("Avata"), avataPref, avataRoot, &WindowSetup::PressAvatar);
    flags = MakeButtons(QStringLiteral("Flag"), flagPref, flagRoot, &WindowSetup::PressFlags);
    selectAvata = MyInfo::Instance().avatar;
    selectFlag = MyInfo::Instance().nation;
    // Needs the new buttons and the values read just above, as it marks the avatas list by
    // selectAvata.
    SetAvata();
    SetFlags();
}

void WindowSetup::WindowClose() {
    QQuickItem* panel = Panel();
    if (!panel) return;
    // A panel with a PanelTween is handed to it for closing; one without is hidden directly.
    if (PanelTween* tween = PanelTween::Of(panel))
        tween->CloseWindow(panel);
    else
        panel->setVisible(false);
}

void WindowSetup::PressOk() {
    EnvInfo& env = MyInfo::envInfo();
    env.tableColor = selectTable;
    env.cardBackDeck = selectBack;
    env.cardFrontDeck = selectFront;
    env.Save();
    MyInfo& me = MyInfo::Instance();
    me.avatar = selectAvata;
    me.nation = selectFlag;
    // Avatar 3 with flag 12 is sent as "avata:3,nation:12".
    const QString data = QStringLiteral("avata:%1,nation:%2").arg(selectAvata).arg(selectFlag);
    Channels::Instance().send(FromStd(writePackets.WRITE_PT_CHANGE_USER_AVATA(ToStd(data))), me.mainChanel);
    // Runs after MyInfo has the new values, so the callback can read them from there. The server's
    // answer is not waited for.
    if (setupDoneCallBack) setupDoneCallBack();
    WindowClose();
}

void WindowSetup::PressTableColor(int n) {
    selectTable = n;
    SetTableColor();
}
void WindowSetup::PressFrontColor(int n) {
    selectFront = n;
    SetCardFront();
}
void WindowSetup::PressBackColor(int n) {
    selectBack = n;
    SetBackFront();
}
void WindowSetup::PressAvatar(int n) {
    selectAvata = n;
    SetAvata();
}
void WindowSetup::PressFlags(int n) {
    selectFlag = n;
    SetFlags();
}

void WindowSetup::SetTableColor() {
    // Looks the options up again at each press, so no list of row buttons has to be kept in step
    // with the row.
    Mark(Options(tableColor), selectTable);
}
void WindowSetup::SetCardFront() {
    Mark(Options(frontCard), selectFront);
}
void WindowSetup::SetBackFront() {
    Mark(Options(backCard), selectBack);
}
void WindowSetup::SetAvata() {
    Mark(Live(avatas), selectAvata);
}
void WindowSetup::SetFlags() {
    Mark(Live(flags), selectFlag);
}

}  // namespace cardroom
