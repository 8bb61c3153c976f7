// The player's own betting menu at the poker table. An offer for the
// player's seat (600) opens it with the allowed actions and a bet amount that
// pot-fraction buttons, plus and minus, the mouse wheel, a drag bar or a
// slider set; the choice goes back as 601 and the menu closes. It also plays
// the automatic actions: fold while away, the pre-fold switch, and fold on
// time-out, whose count turns away mode on or leaves the table.
//
// Scene: `bettingElements` ([0] desktop, [1] phone) of the chosen `betType`,
// a descendant "CardOpen" (the show-my-cards button), `wavClips` ([0] the
// action click, [1] the chip tick). A bar takes part in dragging when it
// carries `uiLayer: 6`.
#pragma once

#include "poker/betting/BetLimits.h"
#include "poker/betting/BettingElement.h"
#include "poker/betting/BettingSeat.h"
#include "poker/dealer/DealerRoles.h"
#include "protocol/ReadJSONPackets.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/net/WebSocketPacket.h"
#include "shell/packs/AssetDir.h"

#include <QPointF>
#include <QUrl>
#include <array>

namespace cardroom {

class BettingAway;
class BettingSeat;
class GameSlot;
class LnPreFoldButton;

class BettingPanel : public cardroom::WebSocketPacket, public DealerBetting {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList wavClips READ WavClipEntries WRITE SetWavClips)
    Q_PROPERTY(QString chipSprite READ ChipSpriteEntry WRITE SetChipSprite)
    Q_PROPERTY(BettingType betType MEMBER betType NOTIFY betTypeChanged)
    Q_PROPERTY(QQmlListProperty<cardroom::BettingElement> bettingElements READ BettingElements)
    Q_PROPERTY(cardroom::BettingElement* bettingElement READ GetBettingElement NOTIFY elementChanged)
    Q_PROPERTY(bool action READ Action NOTIFY actionChanged)
    Q_PROPERTY(double money READ Money NOTIFY moneyChanged)
    Q_PROPERTY(double maxMoney READ MaxMoney NOTIFY moneyChanged)
public:
    enum class BettingType { Base = 0, Point = 1, High1 = 2 };
    Q_ENUM(BettingType)

    // The layout the run profile chose; a scene that sets none takes it.
    static BettingType profileBetType;
    // The bar's layer for MouseUpUILayer.
    static constexpr int kBarLayer = 6;
    static constexpr int kChipImages = 30;
    static constexpr double kTickSeconds = 0.3;
    static constexpr double kHigh1Lift = 60;

    explicit BettingPanel(QQuickItem* parent = nullptr);
    ~BettingPanel() override;

    QList<QUrl> wavClips;
    QUrl chipSprite;  // the picture of the bar's chips
    BettingType betType = profileBetType;
    QList<BettingElement*> bettingElements;
    QPointer<BettingElement> bettingElement;
    QList<QPointer<QQuickItem>> objList;  // the chip images on the bar
    int index = 0;
    QPointer<GameSlot> gameSlot;
    BettingSeat* playerCtrl = nullptr;  // valid while playerObject lives
    S_PT_HM_RACEMENU_ACTIVE_RESULT raiseInfo{};
    double money = 0;
    bool action = false;
    double maxMoney = 0;
    bool created = false;
    QPointer<QQuickItem> cardOpenButton;
    QPointer<LnPreFoldButton> preFoldButton;
    BettingAway* awayCtrl = nullptr;
    bool press = false;
    double pressY = 0;      // where on the bar the drag began
    double pressMoney = 0;  // the bet when it began
    std::array<float, kChipImages> randx{};
    QPointF playerStartPos;
    int fixBlind = 0;
    float uTimer = 0;
    bool uOn = false;

    // Binds the menu to channel `index` and the player's seat (which may be absent).
    void Create(int index, BettingSeat* player) override;
    void ReadPacketUpdate(const QString& data, int packetIndex) override;
    // Shows the pre-fold switch while the player is in the hand, or hides it.
    void SetPreFold(bool v) override;
    // Offers to show the player's cards after the hand.
    void CardOpenButton() override;
    // A new small blind (a tournament's blind rise).
    void UpdateBlind(int sb) override;

    void PressFold();
    void PressCheck();
    void PressCall();
    void PressRaiseOK();
    void PressRaiseOpen();
    void PressAllin();
    void PressPlus();
    void PressMinus();
    // The mouse wheel's step: "plus" or "minus"; any other name does nothing.
    void DownCallback(const QString& name);
    void PressPot(double mul);
    void PressBet(double mul);
    void PressCardOpen();
    void SliderChangeValue();

    bool Action() const override { return action; }
    double Money() const { return money; }
    double MaxMoney() const { return maxMoney; }
    BettingElement* GetBettingElement() const { return bettingElement; }
    // Whether the pointer is over a shown item of the menu on layer `layer`
    // (any item that has a layer when `layer` ≤ 0).
    bool MouseUpUILayer(int layer) const;

    void Start() override;
    void Update(double dt) override;

    // A picture of the asset folder, for the layouts' own looks.
    Q_INVOKABLE QUrl Asset(const QString& entry) const;
    QString ChipSpriteEntry() const;
    void SetChipSprite(const QString& entry) { chipSprite = ResolveAsset(entry); }
    QStringList WavClipEntries() const;
    void SetWavClips(const QStringList& entries);
    QQmlListProperty<BettingElement> BettingElements() { return {this, &bettingElements}; }

signals:
    void betTypeChanged();
    void elementChanged();
    void actionChanged();
    void moneyChanged();

private:
    void SetBettingElement();
    // Binds the element's buttons for the layout.
    void Make();
    void OnOffer(const S_PT_HM_RACEMENU_ACTIVE_RESULT& offer);
    void WindowOpen(bool v);
    void Off();
    void SetAction(bool v);
    void SetMoney(double m);
    void UpdateMoney();
    void ChipAmount();
    void SliderFollow();
    void TimeOut();
    // Checks when nothing is to be called in the kept offer, else folds.
    void FoldOrCheck();
    void DragBar();
    void Send(std::int16_t raceAttrib, double betMoney, double callMoney);
    void Click(int clip);
    bool IsMobileLayout() const;
    BetOffer Offer() const;
    Routine BarAnimation();
    // Runs `step`; a failure is logged and leaves the rest undone.
    template <class F>
    void Guarded(F&& step);

    QPointer<QQuickItem> playerObject;
    ReadJSONPackets readPacket;
    WriteJSONPackets writePacket;
    bool randomized_ = false;
};

}  // namespace cardroom
