/*
 * Shows the tournament lists on four tabs and, through TourRankingDlg, the ranking of a single
 * tournament. Start wires the tab bar and the pagers to Load, which stops the running request and
 * starts the routine for the tab. Each routine calls ShowArea first, then fetches, parses and adds
 * rows to the shared objs list. Tabs 0 to 2 ask the site for a page at a time, whereas tab 3
 * fetches a month into monthUser and OutputMonthUser cuts the pages from it.
 */
#include "account/fame/HallOfFameDlg.h"

#include "account/common/AccountSettings.h"
#include "engine/ItemPath.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"
#include "shell/widgets/BtPager.h"
#include "shell/widgets/TabButton.h"

#include <QDate>

namespace cardroom {

namespace {

const QString kHallOfFame = QStringLiteral("TournaHallOfFame.aspx");
const QString kTabInfo = QStringLiteral("TournaTabInfo.aspx");

QQuickItem* Named(QQuickItem* row, const QString& name) {
    return qobject_cast<QQuickItem*>(FindByName(row, name));
}

// Sets all three marks, not just the matching one: place "2" shows Silver and hides Gold and
// Bronze, and place "7" hides the three.
void ShowMark(QQuickItem* row, const QString& place) {
    const QString mark = RankingMark(place);
    for (const QString& name : {QStringLiteral("Gold"), QStringLiteral("Silver"), QStringLiteral("Bronze")})
        if (QQuickItem* m = Named(row, name)) m->setVisible(name == mark);
}

}  // namespace

void HallOfFameDlg::Start() {
    if (monthRoot) {
        if (QQuickItem* year = Dropdown("DropdownYear")) {
            year->setProperty("model", YearOptions(QDate::currentDate()));
            year->setProperty("currentIndex", 1);
        }
        if (QQuickItem* month = Dropdown("DropdownMonth")) {
            month->setProperty("model", MonthOptions());
            // The list index counts from 0 and the month from 1: May is index 4.
            month->setProperty("currentIndex", QDate::currentDate().month() - 1);
        }
    }
    Load(0, true);
    // The callbacks are stored in other objects and may be called after this dialog is gone; the
    // QPointer is null by then.
    QPointer<HallOfFameDlg> self(this);
    if (tabButton)
        tabButton->pressCallBack = [self](int n) {
            if (!self) return;
            self->SetWhat(n);
            if (n == 3) self->monthPricePage = 0;
            self->Load(n, false);
        };
    if (pager)
        pager->pageCallBack = [self](int n) {
            if (!self) return;
            self->page = n;
            if (self->what == 3) self->monthPricePage = 0;
            self->Load(self->what, true);
        };
    if (monthPager)
        monthPager->pageCallBack = [self](int n) {
            if (!self) return;
            self->monthPricePage = n;
            self->Load(3, false);
        };
}

void HallOfFameDlg::WindowOpen() {
    if (IsOpen()) return;
    DialogBase::WindowOpen();
    SetWhat(0);
    if (monthPage) monthPage->setVisible(false);
}

void HallOfFameDlg::SetWhat(int n) {
    if (what == n) return;
    what = n;
    emit whatChanged();
}

void HallOfFameDlg::Load(int tab, bool tabinit) {
    // Rows of all tabs go into one list, so a late reply of an earlier tab would mix its rows with
    // the new ones. An unknown tab still stops the running load and starts nothing.
    StopRoutine(loading_);
    switch (tab) {
        case 0:
            loading_ = StartRoutine(CreateWinnerList(tabinit));
            return;
        case 1:
            loading_ = StartRoutine(CreateTotalPrize(tabinit));
            return;
        case 2:
            loading_ = StartRoutine(CreateTotalWins(tabinit));
            return;
        case 3:
            loading_ = StartRoutine(CreateMonthPrize(tabinit));
            return;
        default:
            return;
    }
}

// Looks for "Root" inside "Rect" inside the area. When a piece is missing the result is null,
// RowList::Add makes no row and the calling loops stop at the first record.
QQuickItem* HallOfFameDlg::RowParent(QQuickItem* area) const {
    QQuickItem* rect = area ? qobject_cast<QQuickItem*>(FindByName(area, QStringLiteral("Rect"))) : nullptr;
    return rect ? qobject_cast<QQuickItem*>(FindByName(rect, QStringLiteral("Root"))) : nullptr;
}

QQuickItem* HallOfFameDlg::Dropdown(const char* name) const {
    return monthPage ? qobject_cast<QQuickItem*>(FindByName(monthPage, QString::fromLatin1(name))) : nullptr;
}

QString HallOfFameDlg::DropdownText(const char* name) const {
    QQuickItem* d = Dropdown(name);
    return d ? d->property("currentText").toString() : QString();
}

void HallOfFameDlg::ShowArea(int tab, bool tabinit) {
    // Areas are compared by pointer, and missing ones are skipped; every tab number other than 0,
    // 1 and 2 selects monthRoot.
    const QQuickItem* shown = tab == 0 ? winnerRoot : tab == 1 ? tPrizeRoot : tab == 2 ? tWinsRoot : monthRoot;
    for (QQuickItem* area : {winnerRoot.data(), tPrizeRoot.data(), tWinsRoot.data(), monthRoot.data()})
        if (area) area->setVisible(area == shown);
    if (monthPage) monthPage->setVisible(tab == 3);
    if (tabinit && tabButton) tabButton->SetSelect(tab, false);
    ClearObjs();
}

Routine HallOfFameDlg::CreateWinnerList(bool tabinit) {
    ShowArea(0, tabinit);
    // page counts from 0 here and from 1 in the request: page 0 is sent as "1".
    const HttpFields query = {{QStringLiteral("what"), QStringLiteral("0")},
                              {QStringLiteral("page"), QString::number(page + 1)}};
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kHallOfFame), query);
    if (!r.Ok()) {
        qCWarning(lcAccount) << "hall of fame winners:" << r.error;
        co_return;
    }
    QQuickItem* parent = RowParent(winnerRoot);
    for (const FameRecord& rec : HallOfFameRecords(r.body, true)) {
        QQuickItem* row = objs.Add(this, winnerItemPref, parent);
        // Add fails for a missing template or parent, which would fail for the remaining records
        // too.
        if (!row) break;
        RowList::SetCell(row, QStringLiteral("Text_Seq"), rec.key);
        RowList::SetCell(row, QStringLiteral("Text_Name"), rec.name);
        RowList::SetCell(row, QStringLiteral("Text_Price"), MyInfo::GetMoneyString(double(rec.amount)));
        // PressWinRanking reads the tournament number back from the Text_Seq cell, so the template
        // needs that child for the click to open anything.
        OnClicked(FindByName(row, QStringLiteral("Button")), row, [this, row] { PressWinRanking(row); });
        row->setVisible(true);
    }
}

// Without co_await this is a plain function that hands on CreateRanking's routine; 1 is both the
// tab and the value sent as `what`.
Routine HallOfFameDlg::CreateTotalPrize(bool tabinit) {
    return CreateRanking(1, tabinit);
}

Routine HallOfFameDlg::CreateTotalWins(bool tabinit) {
    return CreateRanking(2, tabinit);
}

Routine HallOfFameDlg::CreateRanking(int tab, bool tabinit) {
    ShowArea(tab, tabinit);
    const HttpFields query = {{QStringLiteral("what"), QString::number(tab)},
                              {QStringLiteral("page"), QString::number(page + 1)},
                              {QStringLiteral("username"), MyInfo::Instance().userNick}};
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kHallOfFame), query);
    if (!r.Ok()) co_return;
    QQuickItem* area = tab == 1 ? tPrizeRoot : tWinsRoot;
    QQmlComponent* tmpl = tab == 1 ? tPrizeItemPref : tWinsItemPref;
    QQuickItem* parent = RowParent(area);
    for (const FameRecord& rec : HallOfFameRecords(r.body, false)) {
        QQuickItem* row = objs.Add(this, tmpl, parent);
        if (!row) break;
        RowList::SetCell(row, QStringLiteral("Text_No"), rec.key);
        RowList::SetCell(row, QStringLiteral("Text_Name"), rec.name);
        RowList::SetCell(row, QStringLiteral("Text_Price"), MyInfo::GetMoneyString(double(rec.amount)));
        SetRankingMark(row, rec.key);
        row->setVisible(true);
    }
}

Routine HallOfFameDlg::CreateMonthPrize(bool tabinit) {
    ShowArea(3, tabinit);
    // The year and month come from the dropdowns' current text as the load begins; page is sent as
    // "0" and username blank, and paging is done on the stored list.
    const HttpFields query = {{QStringLiteral("what"), QStringLiteral("3")},
                              {QStringLiteral("page"), QStringLiteral("0")},
                              {QStringLiteral("username"), QString()},
                              {QStringLiteral("year"), DropdownText("DropdownYear")},
                              {QStringLiteral("month"), DropdownText("DropdownMonth")}};
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kHallOfFame), query);
    if (!r.Ok()) co_return;
    // The stored month is replaced only after a good reply. It is kept as finished text, so
    // drawing a page needs no parsing.
    monthUser.clear();
    for (const FameRecord& rec : HallOfFameRecords(r.body, false))
        monthUser.append({rec.key, rec.name, MyInfo::GetMoneyString(double(rec.amount))});
    OutputMonthUser(monthPricePage);
}

void HallOfFameDlg::OutputMonthUser(int localPage) {
    ClearObjs();
    QQuickItem* parent = RowParent(monthRoot);
    // Page p covers indexes p * kMonthRows up to, but not including, (p + 1) * kMonthRows. A last
    // page may be short, a page past the end draws nothing, and a negative one fails the first
    // test.
    for (int i = localPage * kMonthRows; i >= 0 && i < monthUser.size() && i < (localPage + 1) * kMonthRows; ++i) {
        QQuickItem* row = objs.Add(this, monthItemPref, parent);
        if (!row) break;
        const MonthUser& u = monthUser[i];
        RowList::SetCell(row, QStringLiteral("Text_No"), u.no);
        RowList::SetCell(row, QStringLiteral("Text_Name"), u.userName);
        RowList::SetCell(row, QStringLiteral("Text_Price"), u.price);
        SetRankingMark(row, u.no);
        row->setVisible(true);
    }
}

void HallOfFameDlg::SetRankingMark(QQuickItem* go, const QString& seq) {
    if (go) ShowMark(go, seq);
}

void HallOfFameDlg::PressWinRanking(QQuickItem* go) {
    const QString seq = ItemText(go ? Named(go, QStringLiteral("Text_Seq")) : nullptr);
    if (seq.isEmpty()) return;
    if (TourRankingDlg* ranking = Component::FindFirst<TourRankingDlg>()) ranking->WindowOpen(seq);
}

void HallOfFameDlg::PressFind() {
    Load(3, false);
}

void TourRankingDlg::WindowOpen(const QString& seq) {
    DialogBase::WindowOpen();
    // A read for another tournament is stopped first, or its reply could add rows to this one's
    // list.
    StopRoutine(reading_);
    reading_ = StartRoutine(ReadTourUserRanking(seq));
}

void TourRankingDlg::PressClose() {
    // Stopped before the rows are cleared, so a late reply can't refill the hidden panel.
    StopRoutine(reading_);
    if (QQuickItem* p = Panel()) p->setVisible(false);
    Clear();
}

// seq is held by value, as the coroutine can outlive the caller's string.
Routine TourRankingDlg::ReadTourUserRanking(QString seq) {
    // Rows of an earlier opening go first: one tournament's ranking is shown once.
    Clear();
    const HttpFields query = {{QStringLiteral("seq"), seq}};
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kTabInfo), query);
    if (!r.Ok()) co_return;
    for (const FameRecord& rec : TournaRankingRecords(r.body)) {
        QQuickItem* row = delList.Add(this, itemPref, root);
        if (!row) break;
        RowList::SetCell(row, QStringLiteral("TextSeq"), rec.key);
        ShowMark(row, rec.key);
        RowList::SetCell(row, QStringLiteral("TextName"), rec.name);
        RowList::SetCell(row, QStringLiteral("TextMoey"), MyInfo::GetMoneyString(double(rec.amount)));
        row->setVisible(true);
    }
}

}  // namespace cardroom
