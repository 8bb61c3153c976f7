#include "account/history/GameLogDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/common/Records.h"
#include "platform/Http.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"
#include "shell/windows/PanelTween.h"
#include "ui/ColorText.h"

namespace cardroom {

namespace {

const QString kPage = QStringLiteral("GameIDLog.aspx");

QUrl Sprite(const QString& pack, int index) {
    const ResourcePack* p = ResourcePackManager::Instance().GetByName(pack);
    const auto e = p ? p->GetByHandleSprite(index) : std::nullopt;
    return e ? e->url : QUrl();
}

QQuickItem* Cell(QQuickItem* row, const char* name) {
    return qobject_cast<QQuickItem*>(FindByName(row, QString::fromLatin1(name)));
}

void SetText(QQuickItem* row, const char* name, const QString& text) {
    SetItemText(Cell(row, name), text);
}

// Money text of a field; a field that is no whole number shows as sent.
QString Money(const QString& field) {
    const auto v = ReadWhole(field.trimmed());
    return v ? MyInfo::GetMoneyString(*v) : field;
}

int Card(const QString& field) {
    return ReadWhole(field.trimmed()).value_or(-1);
}

// A card place: the face of `code`, or the back when face down; hidden without a card.
void ShowCard(QQuickItem* place, int code, bool faceDown) {
    if (!place) return;
    place->setVisible(code >= 0);
    if (code >= 0)
        place->setProperty("source",
                           faceDown ? Sprite(QStringLiteral("CardBack"), 0) : Sprite(QStringLiteral("Cards1"), code));
}

}  // namespace

void GameLogDlg::MakePool() {
    if (!objList.isEmpty()) return;
    for (int i = 0; i < kPoolSize; ++i) {
        QQuickItem* row = listItemPref && root ? Instantiate(listItemPref, root) : nullptr;
        if (!row) break;
        row->setPosition({0, 0});
        row->setRotation(0);
        row->setScale(1);
        row->setVisible(false);
        // Wired once here, so a row refilled by later readings still carries one action.
        QObject* button = FindByName(row, QStringLiteral("Button"));
        OnClicked(button ? button : row, row, [this, row] { PressView(row); });
        objList.append(row);
    }
}

void GameLogDlg::WindowOpen() {
    QQuickItem* list = Child(u"List");
    if (!list || list->isVisible()) return;
    MakePool();
    DialogBase::WindowOpen();
    list->setVisible(true);
    StartRoutine(IReadLogList());
}

void GameLogDlg::WindowClose() {
    QQuickItem* p = Panel();
    if (p && PanelTween::Of(p)) {
        DialogBase::WindowClose();
        return;
    }
    if (QQuickItem* list = Child(u"List")) list->setVisible(false);
}

void GameLogDlg::PressView(QQuickItem* row) {
    if (!row) return;
    if (QQuickItem* view = Child(u"View")) view->setVisible(true);
    StartRoutine(IReadLogDetailList(row->objectName()));
}

void GameLogDlg::ViewWindowClose() {
    if (QQuickItem* view = Child(u"View")) view->setVisible(false);
}

void GameLogDlg::ViewWindowText() {
    if (QQuickItem* popup = Child(u"View/TextPopup")) popup->setVisible(true);
    SetItemText(popupText, RawText(totalStr));
}

void GameLogDlg::ViewWindowTextClose() {
    if (QQuickItem* popup = Child(u"View/TextPopup")) popup->setVisible(false);
}

QString GameLogDlg::RawText(const QString& record) {
    // Escaped first: only the suit marks added here may become colour.
    QString text = ColorText::Escape(record);
    text.replace(QStringLiteral("◆"), QStringLiteral("<color='#ff0000'>◆</color>"));
    text.replace(QStringLiteral("♥"), QStringLiteral("<color='#ff0000'>♥</color>"));
    for (const QChar c : {QLatin1Char('$'), QLatin1Char('^'), QLatin1Char('@')}) text.replace(c, QLatin1Char(' '));
    return text;
}

QColor GameLogDlg::ActionColor(const QString& action) {
    if (action.contains(QLatin1String("fold"))) return QColor::fromRgbF(0, 0, 0);
    if (action.contains(QLatin1String("raise"))) return QColor::fromRgbF(1, 0, 0);
    if (action.contains(QLatin1String("call"))) return QColor::fromRgbF(0.5, 0.5, 0.5);
    if (action.contains(QLatin1String("check"))) return QColor::fromRgbF(0, 0, 1);
    if (action.contains(QLatin1String("SB")) || action.contains(QLatin1String("BB"))) return QColor::fromRgbF(0, 1, 1);
    return QColor::fromRgbF(1, 1, 1);
}

void GameLogDlg::SetItemList(int off, const QString& record) {
    if (off < 0 || off >= objList.size() || !objList[off]) return;
    QQuickItem* row = objList[off];
    const QStringList f = record.split(QLatin1Char(','));
    if (f.size() < 7) {
        row->setVisible(false);
        return;
    }
    row->setObjectName(f[0]);
    SetText(row, "TextTime", f[1]);
    SetText(row, "TextMoney", Money(f[2]) + QLatin1Char('\n') + Money(f[3]));
    SetText(row, "TextEarnMoney", Money(f[4]));
    SetText(row, "TextWin", f[5]);
    SetText(row, "TextTrace", f[6]);
    row->setVisible(true);
}

bool GameLogDlg::IsPlayerFold(const QString& name) const {
    const QStringList sections = totalStr.split(QLatin1Char('#'));
    for (const int s : {6, 8, 10, 12}) {
        if (s >= sections.size() || !sections[s].contains(QLatin1Char('^'))) continue;
        for (const QString& item : sections[s].split(QLatin1Char('^'))) {
            const QStringList f = item.split(QLatin1Char(','));
            if (f.size() > 1 && f[0].trimmed() == name && f[1].trimmed() == QLatin1String("fold")) return true;
        }
    }
    return false;
}

QQuickItem* GameLogDlg::Make(int tmpl, int parent) {
    if (tmpl >= itemPref.size() || parent >= windowRoots.size() || !itemPref[tmpl] || !windowRoots[parent])
        return nullptr;
    QQuickItem* row = Instantiate(itemPref[tmpl], windowRoots[parent]);
    if (row) row->setScale(1);
    return row;
}

void GameLogDlg::ClearParent(int parent) {
    if (parent >= windowRoots.size() || !windowRoots[parent]) return;
    for (QQuickItem* child : windowRoots[parent]->childItems()) {
        child->setVisible(false);
        child->setParentItem(nullptr);
        child->deleteLater();
    }
}

void GameLogDlg::SetHandsString(const QString& nick, int money, int card1, int card2, int card3, int card4, bool fold) {
    QQuickItem* row = Make(0, 0);
    if (!row) return;
    SetText(row, "TextName", nick);
    SetText(row, "TextMoney", MyInfo::GetMoneyString(money));
    const bool faceDown = !foldOpen && nick != MyInfo::Instance().userNick && (fold || allDie);
    const bool four = !(card3 == 0 && card4 == 0);
    ShowCard(Cell(row, "c1"), card1, faceDown);
    ShowCard(Cell(row, "c2"), card2, faceDown);
    ShowCard(Cell(row, "c3"), four ? card3 : -1, faceDown);
    ShowCard(Cell(row, "c4"), four ? card4 : -1, faceDown);
}

void GameLogDlg::SetBetsString(const QString& section, int off) {
    for (const QString& item : section.split(QLatin1Char('^'))) {
        const QStringList f = item.split(QLatin1Char(','));
        if (f.size() < 3) continue;  // the empty piece after the last bet
        QQuickItem* row = Make(2, off + 1);
        if (!row) return;
        SetText(row, "TextName", f[0]);
        SetText(row, "TextBet", f[1]);
        SetText(row, "TextMoney", Money(f[2]));
        if (QQuickItem* mark = Cell(row, "Image")) mark->setProperty("color", ActionColor(f[1]));
    }
}

void GameLogDlg::SetDealerCards(const QString& section, int off) {
    const QStringList f = section.split(QLatin1Char(','));
    const int first = Card(f[0]);
    const int second = f.size() > 2 ? Card(f[1]) : -1;
    const int third = f.size() > 2 ? Card(f[2]) : -1;
    QQuickItem* row = Make(1, off + 1);
    if (!row) return;
    ShowCard(Cell(row, "c1"), first, false);
    ShowCard(Cell(row, "c2"), second, false);
    ShowCard(Cell(row, "c3"), third, false);
}

void GameLogDlg::SetResult(const QString& section) {
    ClearParent(5);
    for (const QString& item : section.split(QLatin1Char('^'))) {
        const QStringList f = item.split(QLatin1Char(','));
        if (f.size() < 5) continue;
        QQuickItem* row = Make(3, 5);
        if (!row) return;
        SetText(row, "TextName", f[0]);
        SetText(row, "TextWin", f[1]);
        if (QQuickItem* mark = Cell(row, "Image"))
            mark->setProperty("color", f[1].trimmed().contains(QLatin1Char('W')) ? QColor::fromRgbF(0, 0, 1)
                                                                                 : QColor::fromRgbF(1, 0, 0));
        SetText(row, "TextMoney", Money(f[3]));
        SetText(row, "TextTrace", f[4]);
    }
}

Routine GameLogDlg::IReadLogList() {
    const HttpFields query = {{QStringLiteral("user_id"), MyInfo::Instance().userNick}};
    qCInfo(lcAccount) << "hand list of" << MyInfo::Instance().userNick;
    const HttpReply r = co_await Http::Instance().Get(MakeURL(kPage), query);
    if (!r.Ok()) co_return;
    const QStringList records = ClosedRecords(r.body, QLatin1Char('^'));
    // Rows beyond this reply's records are hidden, so no hand of an earlier reply stays.
    for (int i = 0; i < objList.size(); ++i) {
        if (i < records.size())
            SetItemList(i, records[i]);
        else if (objList[i])
            objList[i]->setVisible(false);
    }
}

Routine GameLogDlg::IReadLogDetailList(QString gid) {
    players.clear();
    const HttpFields query = {{QStringLiteral("game_id"), gid}};
    qCInfo(lcAccount) << "hand record" << gid;
    const HttpReply r = co_await Http::Instance().Get(MakeURL(kPage), query);
    if (!r.Ok()) co_return;
    ShowHand(r.body);
}

void GameLogDlg::ShowHand(const QString& reply) {
    totalStr = reply;
    SetItemText(resultText, QString());
    for (int i = 0; i < 6; ++i) ClearParent(i);
    const QStringList sections = ClosedRecords(reply, QLatin1Char('#'));
    const auto section = [&](int i) { return i < sections.size() ? sections[i] : QString(); };

    const QStringList state = section(3).split(QLatin1Char('^'));
    allDie = state.size() > 1 && state[1].contains(QLatin1String("die"));

    for (const QString& item : ClosedRecords(section(4), QLatin1Char('^'))) {
        const QStringList f = item.split(QLatin1Char(','));
        Player p{f[0], f.size() > 1 ? ReadWhole(f[1].trimmed()).value_or(0) : 0};
        qCInfo(lcAccount) << "ADDPLAYER:" << p.name;
        players.append(p);
    }
    const QStringList hands = section(5).split(QLatin1Char('^'));
    for (int i = 0; i < players.size() && i < hands.size(); ++i) {
        if (!hands[i].contains(QLatin1Char(','))) continue;
        const QStringList f = hands[i].split(QLatin1Char(','));
        if (f.size() < 5) continue;
        qCInfo(lcAccount) << "SetPLAYER:" << players[i].name;
        SetHandsString(players[i].name, players[i].money, Card(f[1]), Card(f[2]), Card(f[3]), Card(f[4]),
                       IsPlayerFold(players[i].name));
    }
    SetBetsString(section(6), 0);
    for (int street = 0; street < 3; ++street) {
        const int cards = 7 + street * 2, bets = cards + 1, off = street + 1;
        if (section(cards).contains(QLatin1Char(','))) SetDealerCards(section(cards), off);
        if (section(bets).contains(QLatin1Char(','))) SetBetsString(section(bets), off);
    }
    SetResult(section(13));
}

}  // namespace cardroom
