#include "account/history/GameLogDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/common/Records.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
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
    const auto v = ReadWhole(field);
    return v ? MyInfo::GetMoneyString(*v) : field;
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
    const Fields f(record, QLatin1Char(','));
    if (f.Count() < 7) {
        row->setVisible(false);
        return;
    }
    const auto field = [&](int i) { return f.Text(i).value_or(QString()); };
    row->setObjectName(field(0));
    SetText(row, "TextTime", field(1));
    SetText(row, "TextMoney", Money(field(2)) + QLatin1Char('\n') + Money(field(3)));
    SetText(row, "TextEarnMoney", Money(field(4)));
    SetText(row, "TextWin", field(5));
    SetText(row, "TextTrace", field(6));
    row->setVisible(true);
}

bool GameLogDlg::IsPlayerFold(const QString& name) const {
    const Fields sections(totalStr, QLatin1Char('#'));
    for (const int s : {6, 8, 10, 12}) {
        const QString section = sections.Text(s).value_or(QString());
        if (!section.contains(QLatin1Char('^'))) continue;
        for (const QString& item : section.split(QLatin1Char('^'))) {
            const Fields f(item, QLatin1Char(','));
            if (f.Text(0).value_or(QString()).trimmed() == name &&
                f.Text(1).value_or(QString()).trimmed() == QLatin1String("fold"))
                return true;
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
        const Fields f(item, QLatin1Char(','));
        if (f.Count() < 3) continue;  // the empty piece after the last bet
        QQuickItem* row = Make(2, off + 1);
        if (!row) return;
        SetText(row, "TextName", *f.Text(0));
        SetText(row, "TextBet", *f.Text(1));
        SetText(row, "TextMoney", Money(*f.Text(2)));
        if (QQuickItem* mark = Cell(row, "Image")) mark->setProperty("color", ActionColor(*f.Text(1)));
    }
}

void GameLogDlg::SetDealerCards(const QString& section, int off) {
    const Fields f(section, QLatin1Char(','));
    const int first = f.Int(0).value_or(-1);
    const int second = f.Count() > 2 ? f.Int(1).value_or(-1) : -1;
    const int third = f.Count() > 2 ? f.Int(2).value_or(-1) : -1;
    QQuickItem* row = Make(1, off + 1);
    if (!row) return;
    ShowCard(Cell(row, "c1"), first, false);
    ShowCard(Cell(row, "c2"), second, false);
    ShowCard(Cell(row, "c3"), third, false);
}

void GameLogDlg::SetResult(const QString& section) {
    ClearParent(5);
    for (const QString& item : section.split(QLatin1Char('^'))) {
        const Fields f(item, QLatin1Char(','));
        if (f.Count() < 5) continue;
        QQuickItem* row = Make(3, 5);
        if (!row) return;
        const QString win = *f.Text(1);
        SetText(row, "TextName", *f.Text(0));
        SetText(row, "TextWin", win);
        if (QQuickItem* mark = Cell(row, "Image"))
            mark->setProperty("color", win.trimmed().contains(QLatin1Char('W')) ? QColor::fromRgbF(0, 0, 1)
                                                                                : QColor::fromRgbF(1, 0, 0));
        SetText(row, "TextMoney", Money(*f.Text(3)));
        SetText(row, "TextTrace", *f.Text(4));
    }
}

Routine GameLogDlg::IReadLogList() {
    const HttpFields query = {{QStringLiteral("user_id"), MyInfo::Instance().userNick}};
    qCInfo(lcAccount) << "hand list of" << MyInfo::Instance().userNick;
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kPage), query);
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
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kPage), query);
    if (!r.Ok()) co_return;
    ShowHand(r.body);
}

void GameLogDlg::ShowHand(const QString& reply) {
    totalStr = reply;
    SetItemText(resultText, QString());
    for (int i = 0; i < 6; ++i) ClearParent(i);
    const Fields sections(ClosedRecords(reply, QLatin1Char('#')));
    const auto section = [&](int i) { return sections.Text(i).value_or(QString()); };

    allDie = Fields(section(3), QLatin1Char('^')).Text(1).value_or(QString()).contains(QLatin1String("die"));

    for (const QString& item : ClosedRecords(section(4), QLatin1Char('^'))) {
        const Fields f(item, QLatin1Char(','));
        Player p{f.Text(0).value_or(QString()), f.Int(1).value_or(0)};
        qCInfo(lcAccount) << "ADDPLAYER:" << p.name;
        players.append(p);
    }
    const Fields hands(section(5), QLatin1Char('^'));
    for (int i = 0; i < players.size() && i < hands.Count(); ++i) {
        const Fields f(*hands.Text(i), QLatin1Char(','));
        if (f.Count() < 5) continue;
        const auto card = [&](int k) { return f.Int(k).value_or(-1); };
        qCInfo(lcAccount) << "SetPLAYER:" << players[i].name;
        SetHandsString(players[i].name, players[i].money, card(1), card(2), card(3), card(4),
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
