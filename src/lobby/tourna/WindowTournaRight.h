// The panel beside the tournament list: the prize table of the selected
// tournament (shared by entrants, or its own manual list), its blind levels,
// or for a finished tournament its final ranking from the web site.
#pragma once

#include "engine/Component.h"

#include <QQmlListProperty>

namespace cardroom {

struct HttpReply;

class WindowTournaRight : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* itemPref1 MEMBER itemPref1)
    Q_PROPERTY(QQmlComponent* itemPref2 MEMBER itemPref2)
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQmlListProperty<QQuickItem> headerImg READ HeaderImg)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY rowsChanged)
public:
    using Component::Component;

    QPointer<QQmlComponent> itemPref1;  // prize and ranking row: "Seq", "Reward"
    QPointer<QQmlComponent> itemPref2;  // blind row: "Level", "SB", "BB", "Enti"
    QPointer<QQuickItem> root;
    QList<QQuickItem*> headerImg;  // 0 prize header, 1 blind header

    int blindLevel = 0;  // current level of the selected tournament, from 0
    int holdemType = 0;
    QList<QPointer<QQuickItem>> delList;
    int applyTot = 0;
    int totalReward = 0;
    QString manualReward;

    QQmlListProperty<QQuickItem> HeaderImg() { return {this, &headerImg}; }
    int RowCount() const { return int(delList.size()); }

    void WindowOpen() { setVisible(true); }
    void WindowClose();
    void Clear();
    static double GetRewardRate(int applyTot, int mydegree);
    void MakeBlindWindow(int startlevel);
    void MakeRewardWindow(int applytot, int money, const QString& manualstr);
    // Shows the final ranking of tournament `seq` once the site answers.
    Routine ReadTourUserRanking(int seq);
    void StartRanking(int seq);
    Q_INVOKABLE void PressReward();
    Q_INVOKABLE void PressBlind();
    void ShowHeader(int which);
    // A late ranking must not land on the next selection's rows.
    void StopRanking();

signals:
    void rowsChanged();

private:
    QQuickItem* AddRow(QQmlComponent* tmpl);
    void ShowRanking(const HttpReply& reply);
    void AddPrizeRow(const QString& seq, const QString& reward);
    RoutineId ranking_ = 0;
};

}  // namespace cardroom
