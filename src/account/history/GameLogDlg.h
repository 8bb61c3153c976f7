// Browses the poker hands the user has played: a list of hands, and one
// hand laid out street by street with a raw-text view of its record.
#pragma once

#include "shell/windows/DialogBase.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>

namespace cardroom {

class GameLogDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQmlComponent* listItemPref MEMBER listItemPref)
    Q_PROPERTY(QQmlListProperty<QQuickItem> windowRoots READ WindowRoots)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> itemPref READ ItemPref)
    Q_PROPERTY(QQuickItem* resultText MEMBER resultText)
    Q_PROPERTY(QQuickItem* popupText MEMBER popupText)
    Q_PROPERTY(bool foldOpen MEMBER foldOpen)
public:
    using DialogBase::DialogBase;

    struct Player {
        QString name;
        int money = 0;
    };
    // The list never shows more hands than this.
    static constexpr int kPoolSize = 20;

    QPointer<QQuickItem> root;
    QPointer<QQmlComponent> listItemPref;
    // Parents: 0 hands, 1 pre-flop bets, 2 flop, 3 turn, 4 river, 5 result.
    QList<QQuickItem*> windowRoots;
    // Templates: 0 hand, 1 board, 2 bet, 3 result.
    QList<QQmlComponent*> itemPref;
    QQmlListProperty<QQuickItem> WindowRoots() { return {this, &windowRoots}; }
    QQmlListProperty<QQmlComponent> ItemPref() { return {this, &itemPref}; }
    QPointer<QQuickItem> resultText;
    QPointer<QQuickItem> popupText;
    bool foldOpen = false;  // show folded players' cards too

    QList<QPointer<QQuickItem>> objList;
    QString totalStr;
    bool allDie = false;
    QList<Player> players;

    void WindowOpen() override;
    void WindowClose() override;
    Q_INVOKABLE void PressView(QQuickItem* row);
    Q_INVOKABLE void ViewWindowClose();
    Q_INVOKABLE void ViewWindowText();
    Q_INVOKABLE void ViewWindowTextClose();

    void SetItemList(int off, const QString& record);
    bool IsPlayerFold(const QString& name) const;
    void SetHandsString(const QString& nick, int money, int card1, int card2, int card3, int card4, bool fold);
    void SetBetsString(const QString& section, int off);
    void SetDealerCards(const QString& section, int off);
    void SetResult(const QString& section);

    // The colour mark of a bet by its action text.
    static QColor ActionColor(const QString& action);
    // The record as the raw view shows it: red suits, separators blanked,
    // and nothing else taken as markup.
    static QString RawText(const QString& record);

private:
    // The row pool, made once before the list is first shown (the template's
    // copies need a finished scene).
    void MakePool();
    QQuickItem* Make(int tmpl, int parent);
    void ClearParent(int parent);
    Routine IReadLogList();
    Routine IReadLogDetailList(QString gid);
    void ShowHand(const QString& reply);
};

}  // namespace cardroom
