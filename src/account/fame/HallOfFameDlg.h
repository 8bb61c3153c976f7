// The tournament hall of fame: past winners, the all-time prize and wins
// rankings and the prize ranking of a chosen month, read from the site.
#pragma once

#include "account/common/Items.h"
#include "account/fame/FameRecords.h"
#include "shell/widgets/BtPager.h"
#include "shell/widgets/TabButton.h"
#include "shell/windows/DialogBase.h"

namespace cardroom {

class HallOfFameDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* winnerRoot MEMBER winnerRoot)
    Q_PROPERTY(QQmlComponent* winnerItemPref MEMBER winnerItemPref)
    Q_PROPERTY(QQuickItem* tPrizeRoot MEMBER tPrizeRoot)
    Q_PROPERTY(QQmlComponent* tPrizeItemPref MEMBER tPrizeItemPref)
    Q_PROPERTY(QQuickItem* tWinsRoot MEMBER tWinsRoot)
    Q_PROPERTY(QQmlComponent* tWinsItemPref MEMBER tWinsItemPref)
    Q_PROPERTY(QQuickItem* monthRoot MEMBER monthRoot)
    Q_PROPERTY(QQmlComponent* monthItemPref MEMBER monthItemPref)
    Q_PROPERTY(QQuickItem* monthPage MEMBER monthPage)
    Q_PROPERTY(cardroom::BtPager* pager MEMBER pager)
    Q_PROPERTY(cardroom::BtPager* monthPager MEMBER monthPager)
    Q_PROPERTY(cardroom::TabButton* tabButton MEMBER tabButton)
    Q_PROPERTY(int what READ What NOTIFY whatChanged)
public:
    using DialogBase::DialogBase;

    struct MonthUser {
        QString no;  // the place
        QString userName;
        QString price;  // already money text
    };
    static constexpr int kMonthRows = 11;  // monthly rows a local page

    // A list area per tab; its rows go under the area's "Rect/Root".
    QPointer<QQuickItem> winnerRoot, tPrizeRoot, tWinsRoot, monthRoot;  // monthRoot may be absent
    QPointer<QQmlComponent> winnerItemPref, tPrizeItemPref, tWinsItemPref, monthItemPref;
    QPointer<QQuickItem> monthPage;  // with the drop-downs "DropdownYear" and "DropdownMonth"
    QPointer<BtPager> pager, monthPager;
    QPointer<TabButton> tabButton;

    int what = 0;  // 0 winners, 1 total prize, 2 total wins, 3 monthly prize
    int page = 0;  // of tabs 0 to 2; the site is asked for page + 1
    QList<MonthUser> monthUser;
    int monthPricePage = 0;
    RowList objs;

    int What() const { return what; }

    void Start() override;
    // Shows the panel on the winners tab; the lists keep what they last held.
    void WindowOpen() override;

    Routine CreateWinnerList(bool tabinit);
    Routine CreateTotalPrize(bool tabinit);
    Routine CreateTotalWins(bool tabinit);
    Routine CreateMonthPrize(bool tabinit);
    void OutputMonthUser(int page);
    void ClearObjs() { objs.Clear(); }
    static void SetRankingMark(QQuickItem* go, const QString& seq);

    Q_INVOKABLE void PressWinRanking(QQuickItem* go);
    Q_INVOKABLE void PressFind();

signals:
    void whatChanged();

private:
    // Loads tab `tab`'s list; a load still under way is dropped first, so
    // no reply of an earlier tab or page lands in the new list.
    void Load(int tab, bool tabinit);
    void ShowArea(int tab, bool tabinit);
    Routine CreateRanking(int tab, bool tabinit);
    QQuickItem* RowParent(QQuickItem* area) const;
    QQuickItem* Dropdown(const char* name) const;
    QString DropdownText(const char* name) const;
    void SetWhat(int n);

    RoutineId loading_ = 0;
};

// The final ranking of one tournament, opened from a winner row.
class TourRankingDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
public:
    using DialogBase::DialogBase;
    using DialogBase::WindowOpen;

    QPointer<QQuickItem> root;
    QPointer<QQmlComponent> itemPref;  // children "TextSeq", "TextName", "TextMoey", "Gold", "Silver", "Bronze"
    RowList delList;

    // Shows the panel and reads tournament `seq`'s ranking in place of any rows shown.
    Q_INVOKABLE void WindowOpen(const QString& seq);
    // Hides the panel and destroys its rows.
    Q_INVOKABLE void PressClose();
    void Clear() { delList.Clear(); }

    Routine ReadTourUserRanking(QString seq);

private:
    RoutineId reading_ = 0;
};

}  // namespace cardroom
