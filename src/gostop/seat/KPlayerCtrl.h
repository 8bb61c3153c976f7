// One seat of the two-seat Go-Stop table: name, avatar and money, the hand,
// the four captured piles with their count labels, the marks, the turn
// timer, the chat bubble and the gukjin move button. It counts only for the
// display; every rule is the server's.
//
// Scene (the seat's `index` as suffix where shown as N): "MyRoot" with hand
// slots "1".."10" (card objects; the player's carry "Button" and "Mark"),
// "KwangRootN", "10RootN", "5RootN", "PiRoot/1_N".."PiRoot/3_N",
// "KwangPosN", "10PosN", "5PosN", "PiPosN", "MoneyEffect", and under "Info":
// "Avatar", "TextName", "TextMoney", "Timer", "Chat" (with "Text"), "Select",
// "Exit" and "Mark/" 선, 피박, 광박, 멍박, 뻑, 흔들기, 고, "Score/Text".
// "ButtonGukjinMove" with its "Panel" is optional.
#pragma once

#include "poker/seat/BasePlayer.h"
#include "poker/timer/BaTimer.h"
#ifndef Q_MOC_RUN
#include "protocol/KMatgoWriteProtocols.h"
#endif
#ifndef Q_MOC_RUN
#include "protocol/MatgoProtocol.h"
#endif

#include <QPointer>
#include <QQmlComponent>
#include <array>
#include <tuple>

namespace cardroom {

class KCardCtrl;

// The names of a seat's marks.
#ifndef Q_MOC_RUN
enum class InfoMark : int {
    선마크 = 0,
    뻑마크 = 1,
    흔들기마크 = 2,
    고마크 = 3,
    피박마크 = 4,
    광박마크 = 5,
    멍박마크 = 6
};
#endif

class KPlayerCtrl : public cardroom::BasePlayer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index NOTIFY indexChanged)
    Q_PROPERTY(QQmlComponent* countPref0 MEMBER countPref0)
    Q_PROPERTY(QQmlComponent* countPref1 MEMBER countPref1)
public:
#ifndef Q_MOC_RUN
    using InfoMark = cardroom::InfoMark;
#endif
    static constexpr double kChatSeconds = 5;
    static constexpr int kPiRowLength = 8;

    using BasePlayer::BasePlayer;

    int index = 0;
    QPointer<QQuickItem> myRoot;
#ifndef Q_MOC_RUN
    QPointer<BaTimer> timer;
    QPointer<QQuickItem> 광Root, 열끗Root, 띠Root;
    std::array<QPointer<QQuickItem>, 3> 피Root;
    QPointer<QQuickItem> 광Pos, 열끗Pos, 띠Pos, 피Pos;
#endif
    QPointer<QQmlComponent> countPref0, countPref1;
    KMatgoWriteProtocols writeProtocol;
    QPointer<QQuickItem> info, avatar, nickName, money, firstMark, buckMark, shakeMark, goMark, scoreText;
    QPointer<QQuickItem> piBakMark, kwangBakMark, mungBakMark, selector, moneyEffect, gukjinMoveButton;
    QPointer<QQuickItem> chatMalpoong, exitMark;
    // The money shown, -1 before any.
    qint64 moneyAmount = -1;
    double chatTimer = 0;
    QString chatText;
    bool gukjinMoveEnable = false;

    void Awake() override;
    void Update(double dt) override;
    void SetExitMark(bool exit) override;

    void AddPlayer(const QString& name, int avata, qint64 m);
    void DeletePlayer();
    void SetMoney(qint64 m, bool effect);
    void SetFirstMark(bool a);
    void SetChatText(const QString& chat);
#ifndef Q_MOC_RUN
    void SetScore(const Matgo::S_PT_MATGO_SCORE_INFO& info);
#endif
    // The score's marks, fully opaque once set; a count they do not show
    // (0, or a go count beyond 6) leaves the mark as it was.
    void SetBuckCount(int buckCount);
    void SetShakeCount(int shakeCount);
    void SetGoCount(int goCount);
    void ClearMark();
    void GameReset();

    void InsertAddMyPae(KCardCtrl* card);
    void AddMyPae(KCardCtrl* card);
    void AddBombCard(int card1, int card2, int card3, int bomb);
    void RemoveMyPae();
    void RemoveMyPae(int cardnum);
    void SortMyPae();
    void MyPaeSelectActive(bool a);
    void SetCardMark(const QString& cardnum, const QString& mark);
    void AllOffCardMark();
    int GetMyPaeCount() const;
    // Whether the seat is prompted to play a card (its selector is on).
    bool IsSelecting() const {
        return selecting_;
    }
    void SetTimer(bool v);
    // The turn of 20004: the ring starts, and with `select` (the player's own
    // turn) the hand becomes pressable, once the table is at rest; a floor
    // hit, a question to the seat or the reset first cancels it.
    void RequestTurn(bool select);
    bool IsTurnPending() const {
        return turnPending_;
    }
    void PressSelect(int cardnum);
    void HitFloorCard(int cardnum, int floorindex);
    Routine DecToPlayer(int cardnum);

    QQuickItem* EatRoot(int pae) const;
    QQuickItem* EatPositionItem(int pae) const;
    QPointF EatPosition(int pae) const;
    void EatCard(KCardCtrl* card);
    QList<KCardCtrl*> GetEatList(int eat) const;
    KCardCtrl* FindEatPae(int cardnum, int eat) const;
    KCardCtrl* GetGukjinCard(int pae) const;
    void SteelFromPlayer(KCardCtrl* card);
    void UpdateEatCount();
    void UpdateMission();
    // (shown cards, their summed pi value, all children) of 피 row `off`.
    std::tuple<int, int, int> GetPiCount(int off) const;
    QString GetEatString() const;
    static int DisplayPi(int card);

    void WindowOpenGukjinMoveButton();
    Q_INVOKABLE void PressGukjinPanelOpen();
    Q_INVOKABLE void PressGukjinPanelClose();
    Q_INVOKABLE void PressGukjinMove(int n);

    QList<KCardCtrl*> HandSlots() const;
    // The card numbers of the shown hand slots in child order.
    QList<int> HandCards() const;

signals:
    void indexChanged();

private:
    void FillSlot(KCardCtrl* slot, int n);
    static QList<KCardCtrl*> Shown(const QQuickItem* root);
    static KCardCtrl* LastChild(const QQuickItem* root);
    static void ShowLabel(KCardCtrl* card, const QString& text);
    void SetMarkSprite(QQuickItem* mark, const QString& name);
    void ApplyTurn();
    bool selecting_ = false;
    bool turnPending_ = false;
    bool selectPending_ = false;
};

}  // namespace cardroom
