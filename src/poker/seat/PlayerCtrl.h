// One seat of the poker table: who sits there (avatar, flag, name, money),
// the turn ring, the action balloon and the bet in front of the seat, the
// hole cards, the dealer, blind, away and leave marks, the chat balloon, the
// hand name, the winner highlight and the button that reserves an empty
// seat. The seat keeps display state only; the dealer calls it as the hand's
// packets arrive. Every operation does nothing (and returns an empty value)
// until CreatePlayer has run, unless its comment says otherwise.
//
// Scene (names under the seat's child "Panel" unless marked root): "Box"
// with "NameText" and "MoneyText", "Avata" (its first child the picture),
// "Bet" (children "1" word, "2" amount), "Flag", "Timer" (a BaTimer),
// "BackCards", "OpenCards" ("Card1".."Card4", each with an LnCardCtrl),
// "Winner", "ExitMark", "PanText", "Away", "BetMoney" (child "Text"),
// "PutChips" (five children, each with an LnPlayerChipCtrl), "AwayText" (an
// LnAway), "PreFold", "Malpoong" (root; child "Text"), "Mark" (root; children
// "Boss" and "Blind"), "Trace" (root; its first child the text),
// "ReservedButton" (root; child 0 the reserve group with "Button" and
// "Button/x", child 1 the reserved-name group with "ReservedName"), "Fx"
// (root; "Fourcard", "Stiple", "Rotiple", each with "NameText" and
// "MoneyText"), "EarnMoney" (the win/loss figure), "DieViewButton" (the
// folded hand's view button). Optional: "TogglePresent" (root),
// "ButtonHistory", "CardEff2"/"CardEff4", "HandFx". Texts take `text` and
// `color`; pictures `source` and `tint`.
#pragma once

#include "poker/betting/BettingSeat.h"
#include "poker/cards/SeatCards.h"
#include "poker/dealer/DealerRoles.h"
#include "poker/seat/BasePlayer.h"
#include "poker/seat/LnAway.h"
#include "poker/timer/BaTimer.h"
#ifndef Q_MOC_RUN
#include "protocol/WriteJSONPackets.h"
#endif

#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QQuaternion>
#include <QVector3D>
#include <array>
#include <functional>

namespace cardroom {

class BaBaloonPack;
class GameSlot;
class LnCardCtrl;
class LnPlayerChipCtrl;
class Node3D;

// Betting actions shown in a balloon (the codes of packet 601).
enum class RaceAttrib { _check = 0, _half = 4, _call = 6, _die = 7, _small = 8, _big = 9, _allin = 10 };

// What an action balloon shows and says: the clips in order, the word, the
// balloon sprite and the word of the log line.
struct BaloonLook {
    QStringList sounds;
    QString word;
    int sprite = 0;
    QString logWord;
    bool clearsAmount = false;  // check and fold show no amount
};
BaloonLook BaloonFor(int attr, int allin);

// A voice clip name for an avatar: "mm_half" says "mm_raise", "mm_die" says
// "mm_fold", and a female avatar speaks "mw_" in place of "mm_". Other names
// are returned as they are.
QString SeatVoiceClip(const QString& aname, bool female);

// The hand name to show for `trace` as the server sent it, and its colour:
// Korean as received; in another language each known hand word, tried in
// order on the received text, gives a candidate with that word in English,
// and the last candidate wins.
struct TraceShown {
    QString text;
    QColor color;
};
TraceShown TranslateTrace(const QString& trace, const QString& language);
// The colour of a hand name's category.
QColor TraceCategoryColor(const QString& trace);
// A hand name's strength: category points plus the points of each rank label.
int TraceDegree(const QString& trace);

// The seat view plays the dealer's seat and, at the player's own place, the
// betting menu's seat; its child "AwayText" is the menu's away switch.
class PlayerCtrl : public cardroom::BasePlayer, public DealerSeat, public BettingSeat {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("optionalChildren", "TogglePresent Panel/ButtonHistory Panel/CardEff2 Panel/CardEff4 Panel/HandFx")
    Q_PROPERTY(int index MEMBER index NOTIFY indexChanged)
    Q_PROPERTY(int betting READ GetBetting NOTIFY bettingChanged)
    Q_PROPERTY(int bettingMoney READ GetBettingMoney NOTIFY bettingChanged)
    Q_PROPERTY(double chipMoney READ LastChipMoney NOTIFY bettingChanged)
    Q_PROPERTY(int cardTot READ GetCardTot NOTIFY loadedChanged)
    Q_PROPERTY(bool loadDone READ IsLoaded NOTIFY loadedChanged)
public:
    static constexpr int kStacks = 5;
    static constexpr float kBasicScale = 1.1f;
    static constexpr double kChatSeconds = 5;
    static constexpr double kSitGuardSeconds = 2;
    static constexpr double kFreezeSeconds = 3;
    static constexpr double kFxSeconds = 3;
    static constexpr double kEarnSeconds = 2;

    explicit PlayerCtrl(QQuickItem* parent = nullptr);
    ~PlayerCtrl() override;

    int index = 0;        // screen position, set by the table before creation
    int originIndex = 0;  // screen position as created; names the chip roots
    QPointer<BaBaloonPack> baloonPack;
    QVector3D startPos;
    int packetIndex = 0;  // the channel this seat sends on
    QPointer<GameSlot> gameSlot;
    bool ready = false;  // takes part in the current hand
    double earnMoney = 0;
    double money = 0;
    bool win = false;
    bool allin = false;
    int betting = 0;
    int bettingMoney = 0;
    mutable double chipMoney = 0;
    QString originTrace;
    QColor traceColor = Qt::white;
    int saveMoney = 0;
    int avatar = 0;
    double chatTimer = 0;
    QString chatStr;
    bool sitting = false;  // a seat reservation was sent less than 2 s ago
    int chipSlot = 0;
    float basicScale = kBasicScale;
    bool loadDone = false;
    QString oldName;
    std::array<QVector3D, kStacks> startChipPos{};
    std::array<QVector3D, 4> cardStartPos{};
    std::array<QQuaternion, 4> cardStartRor{};
#ifndef Q_MOC_RUN
    WriteJSONPackets writePackets;
#endif
    // The hole cards; the seat's card codes, fold and open state, hand name
    // to show and card views are its fields.
    SeatCards cards;

    QPointer<QQuickItem> panel, boxObj, avataRoot, avataImg, betImg, flagImg, cardBackObj, cardOpenObj;
    QPointer<QQuickItem> moneyText, nameText, markObj, bossImg, blindImg, traceText, winnerAni, exitMark;
    QPointer<QQuickItem> panEventText, awayPanel, betMoney, putChipRoot, reservedRoot, reserveButton;
    QPointer<QQuickItem> reservedText, cardEff, cardGroup, awayToggle, chatMalpoong, earnMoneyoutput;
    QPointer<QQuickItem> historyButton, fxRoot;
    QPointer<BaTimer> gameTimer;
    std::array<QPointer<LnPlayerChipCtrl>, kStacks> chipCtrl;

    // --- creation and player data

    // Screen position `index` (also the seat's origin) on the table state `slot`.
    void SetPosition(int index, GameSlot* slot) override;
    // Builds the seat once: finds its parts, makes the dealt 3D cards from
    // `cardpref`, binds the chip stacks, and leaves the seat empty and loaded.
    // The table sets `index`, `originIndex` and `gameSlot` first.
    void CreatePlayer(QQmlComponent* cardpref, int packetindex) override;
    // Shows a player in the seat; `first` is not used. `money` is not changed.
    void AddPlayer(const QString& username, int avata, double money, int nation, bool first) override;
    // Empties the seat (keeps the name in `oldName`); no loaded test.
    void DeletePlayer() override;
    // On leaving the table: the dealt 3D cards destroyed, the stacks cleared.
    void DestroyPlayer() override;
    void SetMoney(double m) override;
    // Redraws the money text from `money`.
    void SetMoney() override;
    QString GetUserName() const override;
    // The hand's result as the server reports it: `money`, `earnMoney` and `win`.
    void SetResult(double money, double earnMoney, bool win) override;
    bool IsWin() const override {
        return win;
    }
    BaTimer* GetTimer() const override {
        return gameTimer;
    }
    bool GetDie() const override {
        return cards.die;
    }
    QQuickItem* SeatItem() override {
        return this;
    }
    LnPlayerChipCtrl* GetChipCtrl(int slot) const;
    LnAway* GetAwayCtrl() const override;
    // The pre-fold toggle "PreFold" (an LnPreFoldButton of the betting menu).
    LnPreFoldButton* GetPreFoldButton() const override;

    // --- seat reservation

    // True on a seat with a name does nothing; otherwise shows or hides the reserve button.
    void SitVisible(bool v) override;
    // "-not-": refused (the reserve group with its cross); a name: "{name} 예약".
    void SitReserved(const QString& name) override;
    void ResetSitReserved() override;
    void SitReservedPermit(bool ok);
    void OffReservedButton();
    // The reserve button: asks the server for this seat (620), at most once in 2 s.
    Q_INVOKABLE void PressSitReserved();

    // --- marks, away, chat, history, voice

    void SetSitAway(bool v) override;
    void SetExitMark(bool exit) override;
    // Shows the local player's away switch group when the pre-fold feature is on.
    void OnAwayToggle() override;
    // The away switch back to its start (LnAway.GameReset), when the seat has one.
    void ResetAway() override;
    void SetChatText(const QString& str) override;
    // Opens the player's hand history in the system browser.
    Q_INVOKABLE void PressHistory();
    // Plays a clip of "Sounds"; voice lines ("mm_...") in the avatar's voice.
    void SoundOutput(const QString& aname);

    // --- the hand: actions, blinds, chips, results

    // A new hand; `initdie` forgets the fold.
    void GameReset(bool initdie) override;
    // The end of a betting round: bet label and balloon hidden, stacks from 0.
    void RoundReset() override;
    // The turn highlight: true grows the seat a little over 0.5 s.
    void SetSequence(bool f) override;
    // An action (601): balloon, voice, counters and chips; returns a log line.
    QString SetBaloon(int attr, int allin, double chipmoney) override;
    void SetBaloon(int attr);
    void SetBlind(bool a, int attr, double money) override;
    void SetSBBB(int att, double chipmoney);
    void SetBoss(bool a) override;
    // One more chip stack of `m` in front of the seat.
    void PutChip(double m) override;
    double GetTotalChipMoney() const override;
    double LastChipMoney() const override {
        return chipMoney;
    }
    void ChipsToDealer(int chipround) override;
    Node3D* CreateChipRoot(int slot);
    Routine FreezeChips(QPointer<LnPlayerChipCtrl> cctrl);
    void ResetChip();
    void ClearChip();
    void ResizeChips();
    QVector3D GetChipsPos() const;
    void SetPreTrace(const QString& trace) override;
    void SetTrace() override;
    QString GetTrace() const;
    QColor GetTraceColor() const {
        return TraceCategoryColor(originTrace);
    }
    int GetTraceToDegree() const {
        return TraceDegree(originTrace);
    }
    void SetWinner() override;
    // The win/loss figure of the last hand; no loaded test.
    void EarnMoneyOutput() override;
    void EarnMoneyOutput(double earn);
    Routine IEarnMoneyOutput();
    // The jackpot effect 0 four of a kind, 1 straight flush, 2 royal, for 3 s.
    void StartFxEffect(int what, const QString& userid, double money) override;
    void SetRoundEvent(int pan, double money) override;

    // --- hole cards (what the dealer asks of SeatCards, by the seat's names)

    SeatCards& Cards() override {
        return cards;
    }
    bool IsReady() const override {
        return ready;
    }
    void SetReady(bool r) override {
        ready = r;
    }
    std::array<int, 4>& cardNum() {
        return cards.cardNum;
    }
    void SetCardNum(int off, int cn) override {
        cards.SetCardNum(off, cn);
    }
    LnCardCtrl* GetAniCard(int off) const {
        return cards.GetAniCard(off);
    }
    void ResetCards() {
        cards.ResetCards();
    }
    void ReadCards() override {
        cards.ReadCards();
    }
    void EndAlphaCard(bool simple) {
        cards.EndAlphaCard(simple);
    }
    void CardOpen() override {
        cards.CardOpen();
    }
    void CardOpenForce() override {
        cards.CardOpenForce();
    }
    void DieAction() override {
        cards.DieAction();
    }
    void SetTraceCards(const QList<int>& card) override {
        cards.SetTraceCards(card);
    }
    QString GetCardNum2String() const override {
        return cards.GetCardNum2String();
    }
    void HandCardEffect() {
        cards.HandCardEffect();
    }

    int GetBetting() const {
        return betting;
    }
    int GetBettingMoney() const {
        return bettingMoney;
    }
    int GetCardTot() const {
        return cards.cardTot;
    }
    bool IsLoaded() const {
        return loadDone;
    }
    bool IsLocalSeat() const;
    // A picture of the asset folder, for the seat's own look.
    Q_INVOKABLE QUrl Asset(const QString& entry) const;

    void Update(double dt) override;

signals:
    void indexChanged();
    void bettingChanged();
    void loadedChanged();

private:
    // `v` at length 1; the zero vector stays zero.
    static QVector3D Unit(QVector3D v);
    // Sprite `index` of the pack `pack`; empty, and nothing logged, when either is missing.
    static QUrl PackSprite(const QString& pack, int index);
    bool FindParts();
    void SetText(QQuickItem* item, const QString& text) const;
    QString TextOf(const QQuickItem* item) const;
    void SetShown(QQuickItem* item, bool shown) const;
    void SetTint(QQuickItem* item, const QColor& c) const;
    void ShowMoneyText(double m);
    // The win/loss figure "EarnMoney": Output(double) and WindowClose().
    void CloseEarnMoney();
    QQuickItem* ReserveGroup() const;
    QQuickItem* ReservedNameGroup() const;
    QVector3D AnchorPosition(int stack) const;
    Routine GrowStep();
    Routine SitGuard();
    Routine HideLater(QPointer<QQuickItem> item, double seconds);
    int SeatCount() const;

    RoutineId grow_ = 0;
    QObject guardOwner_;  // owns the reservation guard, which the hand reset leaves running
    QList<QPointer<Node3D>> madeCards_;
    QList<QPointer<QObject>> winFx_;
};

}  // namespace cardroom
