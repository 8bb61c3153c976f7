/*
 * Runs the player's betting menu from an incoming offer to the answer sent back. ReadPacketUpdate
 * hands an offer to OnOffer, which either answers it at once or opens the chosen BettingElement.
 * While `action` is true, Update reads the timer, the drag and the wheel; these and the buttons
 * change `money`, which the texts, slider and chip pile then follow. Fold, check, call and raise
 * send the answer and close the menu. Create must run first, because it supplies the slot, the
 * seat and the button actions.
 */
#include "poker/betting/BettingPanel.h"

#include "engine/Input.h"
#include "engine/Random.h"
#include "poker/TableChannel.h"
#include "poker/betting/BettingElement.h"
#include "poker/betting/BettingSeat.h"
#include "poker/betting/LnPreFoldButton.h"
#include "poker/menu/MainMenu.h"
#include "poker/timer/BaTimer.h"
#include "protocol/HandBuiltPackets.h"
#include "protocol/JsonObject.h"
#include "protocol/PacketWriter.h"
#include "protocol/Protocol.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/AudioSource.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/SceneMgr.h"
#include "shell/scene/ShellHooks.h"
#include "shell/startup/GameSetting.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"
#include "shell/widgets/Looks.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <exception>

namespace cardroom {

Q_LOGGING_CATEGORY(lcBetting, "cardroom.poker.betting")

namespace {

// Race attribute codes the menu sends.
constexpr std::int16_t kCheck = 0;
constexpr std::int16_t kRaise = 4;  // `_half`, shown as a raise
constexpr std::int16_t kCall = 6;
constexpr std::int16_t kDie = 7;

constexpr int kClickClip = 0;
constexpr int kTickClip = 1;
constexpr double kArrowSeconds = 0.1;
// Bounds the animation: with five arrows, 1000 cycles of 0.1 seconds each last 500 seconds.
constexpr int kArrowCycles = 1000;

bool PreFoldFeatureOn() {
    GameSetting* s = GameSetting::Instance.data();
    return !(s && s->notUsePreFoldButton);
}

// Searches the item tree depth first for a visible item that has a `uiLayer` property and lies
// under the point. A layer of 0 or less accepts any value of the property. A hidden item ends the
// search of its whole branch, but children are still tried when the parent itself does not contain
// the point.
void CollectLayered(QQuickItem* item, int layer, QPointF scenePos, bool& found) {
    if (found || !item || !item->isVisible()) return;
    const QVariant v = item->property("uiLayer");
    if (v.isValid() && (layer <= 0 || v.toInt() == layer) && item->contains(item->mapFromScene(scenePos))) {
        found = true;
        return;
    }
    for (QQuickItem* c : item->childItems()) CollectLayered(c, layer, scenePos, found);
}

}  // namespace

BettingPanel::BettingType BettingPanel::profileBetType = BettingPanel::BettingType::Base;

BettingPanel::BettingPanel(QQuickItem* parent) : WebSocketPacket(parent) {}

BettingPanel::~BettingPanel() = default;

// Turns an exception from `step` into a log line, so that it does not leave the packet or frame
// handler. Nothing is rolled back: what the step changed before the throw stays changed.
template <class F>
void BettingPanel::Guarded(F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        TableWriteLog(QStringLiteral("BettingPanel: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        TableWriteLog(QStringLiteral("BettingPanel: unknown failure"));
    }
}

QUrl BettingPanel::Asset(const QString& entry) const {
    return ResolveAsset(entry);
}

QString BettingPanel::ChipSpriteEntry() const {
    const QStringList e = EntriesOf({chipSprite});
    return e.isEmpty() ? QString() : e.first();
}

QStringList BettingPanel::WavClipEntries() const {
    return EntriesOf(wavClips);
}

void BettingPanel::SetWavClips(const QStringList& entries) {
    wavClips = ResolveAll(entries);
}

void BettingPanel::Start() {
    // The sideways chip offsets are drawn once, so the pile keeps its shape each time it is
    // rebuilt. ChipAmount calls Start itself if it comes first.
    if (randomized_) return;
    for (float& x : randx) x = float(Random::Instance().Range(-5, 5));
    randomized_ = true;
}

bool BettingPanel::IsMobileLayout() const {
    auto& hooks = ShellHooks::Instance();
    // The hook, when set, overrides the flag in MyInfo.
    return hooks.isMobile ? hooks.isMobile() : MyInfo::Instance().isMobile;
}

// Copies the amounts out of raiseInfo, so the result reflects whatever stage of OnOffer stored it
// last.
BetOffer BettingPanel::Offer() const {
    BetOffer o;
    o.callMoney = raiseInfo.call_money;
    o.betMoney = raiseInfo.bet_money;
    o.potMoney = raiseInfo.pot_money;
    o.userMoney = raiseInfo.user_money;
    o.raiseMoney = raiseInfo.raise_money;
    return o;
}

void BettingPanel::SetAction(bool v) {
    // The signal goes out only on a real change, so the closing paths may clear the flag
    // repeatedly.
    if (action == v) return;
    action = v;
    emit actionChanged();
}

void BettingPanel::SetMoney(double m) {
    // Only stores and announces the amount; callers refresh the texts, slider and chips
    // afterwards.
    money = m;
    emit moneyChanged();
}

// --- creation -------------------------------------------------------------

void BettingPanel::Create(int index_, BettingSeat* player) {
    gameSlot = TableGameSlot(index_);
    playerCtrl = player;
    // The seat's timer, cards and fold state are read only while both playerCtrl and playerObject
    // are set.
    playerObject = player ? player->SeatItem() : nullptr;
    index = index_;
    // One bet step is twice the small blind, so 10 gives 20. Without a slot it is 0, which turns
    // rounding off.
    fixBlind = gameSlot ? 2 * gameSlot->sBlind : 0;
    Make();
    // Found and connected only once; a repeated Create would otherwise add a second click action
    // and send the cards twice.
    if (!cardOpenButton) {
        cardOpenButton = qobject_cast<QQuickItem*>(FindByName(this, u"CardOpen"));
        if (cardOpenButton) OnClicked(cardOpenButton, this, [this] { PressCardOpen(); });
    }
    if (cardOpenButton) cardOpenButton->setVisible(false);
    if (player && playerObject) {
        preFoldButton = player->GetPreFoldButton();
        if (preFoldButton) preFoldButton->Create(index);
        awayCtrl = player->GetAwayCtrl();
        if (awayCtrl) {
            awayCtrl->Create(index);
            awayCtrl->GameReset();
        }
        // The resting place of the seat, from which OnOffer lifts it and to which WindowOpen
        // returns it. It must be read while the seat is not lifted.
        playerStartPos = playerObject->position();
    } else {
        preFoldButton = nullptr;
        awayCtrl = nullptr;
    }
    // Set last, so Update does nothing until the setup is complete.
    created = true;
}

void BettingPanel::SetBettingElement() {
    // The mobile layout is the second element; with fewer than two the first serves both cases,
    // and an empty list leaves no element. Only the elements not chosen are hidden here, as the
    // chosen one is shown and hidden by WindowOpen.
    BettingElement* chosen = nullptr;
    if (IsMobileLayout() && bettingElements.size() >= 2)
        chosen = bettingElements[1];
    else if (!bettingElements.isEmpty())
        chosen = bettingElements[0];
    for (BettingElement* e : bettingElements)
        if (e && e != chosen) e->setVisible(false);
    if (chosen != bettingElement) {
        bettingElement = chosen;
        emit elementChanged();
    }
}

void BettingPanel::Make() {
    // Comes first because the bindings below go to the chosen layout. Running Make again, as
    // UpdateBlind does, replaces the actions instead of adding to them. The actions read the
    // amounts when pressed, so they need no rebinding for a new offer.
    SetBettingElement();
    BettingElement* e = bettingElement;
    if (!e) return;
    e->SetPotButton([this] { PressPot(1); });
    e->SetAllinButton([this] { PressAllin(); });
    e->SetFoldButton([this] { PressFold(); });
    e->SetCheckButton([this] { PressCheck(); });
    e->SetCallButton([this] { PressCall(); });
    switch (betType) {
        case BettingType::Base:
            e->SetPot23Button([this] { PressPot(0.7); });
            e->SetPot12Button([this] { PressPot(0.5); });
            e->SetPot13Button([this] { PressPot(0.33); });
            e->SetPot14Button([this] { PressPot(0.25); });
            e->SetPlusButton([this] { PressPlus(); });
            e->SetMinusButton([this] { PressMinus(); });
            e->SetRaiseOpenButton([this] { PressRaiseOpen(); });
            e->SetRaiseButton([this] { PressRaiseOK(); });
            if (e->raiseButton) e->raiseButton->setVisible(false);
            if (e->raiseBack) e->raiseBack->setVisible(false);
            break;
        case BettingType::Point:
            e->SetPot23Button([this] { PressPot(0.7); });
            e->SetPot12Button([this] { PressPot(0.5); });
            e->SetPot13Button([this] { PressPot(0.33); });
            e->SetPlusButton([this] { PressPlus(); });
            e->SetMinusButton([this] { PressMinus(); });
            // In this layout the raise-open button sends the raise directly; there is no unfolding
            // step.
            e->SetRaiseOpenButton([this] { PressRaiseOK(); });
            break;
        case BettingType::High1:
            // Here the two pot buttons set one and two times the smallest bet, not a share of the
            // pot.
            e->SetPot12Button([this] { PressBet(1); });
            e->SetPot13Button([this] { PressBet(2); });
            e->SetRaiseButton([this] { PressRaiseOK(); });
            e->SetSliderChanger([this] { SliderChangeValue(); });
            break;
    }
}

void BettingPanel::UpdateBlind(int sb) {
    // The slot keeps the new blind for the minimum in the next OnOffer. An offer already open
    // keeps its limits, but its step changes at once.
    if (gameSlot) gameSlot->sBlind = sb;
    fixBlind = 2 * sb;
    Make();
}

// --- packets --------------------------------------------------------------

void BettingPanel::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (packetIndex != index || !gameSlot) return;
    Guarded([&] {
        const auto json = JsonObject::Parse(data.toStdString());
        // Text that does not parse is dropped without a log line.
        if (!json) return;
        switch (Protocol(PacketNumber(*json))) {
            case Protocol::PT_HM_RACEMENU_ACTIVE_RESULT: {
                const auto offer = readPacket.READ_PT_HM_RACEMENU_ACTIVE_RESULT(*json);
                // An offer meant for another slot must not open this menu.
                if (offer.slot != gameSlot->slot) break;
                if (playerCtrl && playerObject && playerCtrl->GetDie()) break;
                OnOffer(offer);
                break;
            }
            // Either packet closes the menu without comparing slots.
            case Protocol::PT_HM_RACEMENU_RESULT_DONE:
            case Protocol::PT_HM_EVENT_CARD_RESULT:
                SetAction(false);
                WindowOpen(false);
                break;
            case Protocol::PT_AM_I_DIE:
                if (readPacket.READ_PT_AM_I_DIE(*json).result == 1) {
                    SetAction(false);
                    WindowOpen(false);
                }
                break;
            case Protocol::PT_GAME_RESET:
                // A menu still open from the last hand would send into the new one.
                if (action) WindowOpen(false);
                SetAction(false);
                if (cardOpenButton) cardOpenButton->setVisible(false);
                break;
            case Protocol::PT_HM_GAME_WINNER:
                // The exit notice is sent before the change to the lobby starts.
                if (awayCtrl && playerObject && awayCtrl->IsAwayOut()) {
                    TableSend(index, QString::fromStdString(
                                         writePacket.WRITE_PT_EXIT_PLAYER_NOTIFY(std::int16_t(gameSlot->slot), 1)));
                    if (SceneMgr* mgr = SceneMgr::Instance) mgr->StartRoutine(mgr->ChangeScene(SceneMgr::kLobby, true));
                }
                break;
            default:
                break;
        }
    });
}

void BettingPanel::OnOffer(const S_PT_HM_RACEMENU_ACTIVE_RESULT& packet) {
    // A working copy, since amounts are corrected on the way. It is stored in raiseInfo twice:
    // early for the automatic answers, and again once the menu's limits are applied, for the
    // buttons.
    S_PT_HM_RACEMENU_ACTIVE_RESULT offer = packet;
    // The wire may spell an amount "NaN" or "INFINITY": nothing of it is bet.
    for (double* m : {&offer.call_money, &offer.bet_money, &offer.pot_money, &offer.user_money, &offer.raise_money,
                      &offer.rcall_money})
        if (!std::isfinite(*m)) *m = 0;
    // With a small blind of 10, an offered bet of 15 becomes 20.
    offer.bet_money = BetLimits::MinimumBet(offer.bet_money, gameSlot->sBlind);
    SetMoney(offer.bet_money);
    gameSlot->money = offer.user_money;
    // The automatic actions send with this offer's amounts, not the last one's.
    raiseInfo = offer;

    BettingAway* away = playerObject ? awayCtrl : nullptr;
    // Being away comes before the pre-fold choice and folds even when checking is free. The fold
    // is counted only outside tournaments and in card round 0.
    if (gameSlot->slot >= 0 && away && away->IsOn()) {
        PressFold();
        if (!gameSlot->tournaMent && gameSlot->cardRound == 0) away->AddCount();
        return;
    }
    if (preFoldButton && preFoldButton->IsChecked()) {
        // Cleared before answering, so one tick of the button answers one offer only.
        preFoldButton->ClearCheck();
        FoldOrCheck();
        return;
    }

    SetAction(true);
    WindowOpen(true);
    if (betType == BettingType::Base && bettingElement) bettingElement->InitRaiseOpen();
    // Measured from the resting place, not the current position, so repeated offers do not lift
    // the seat further.
    if (betType == BettingType::High1 && IsMobileLayout() && playerObject)
        playerObject->setPosition(playerStartPos - QPointF(0, kHigh1Lift));

    const BetOffer o = Offer();  // this offer's, kept above
    const HoldemType kind = gameSlot->holdemType;
    maxMoney = BetLimits::MaxMoney(kind, o);
    // A player with raiseMoney 0 and 25 chips facing a smallest bet of 40 gets 25 as the smallest
    // bet. Offer() was read before this change, which does not matter to MaxMoney, as it ignores
    // betMoney.
    if (BetLimits::IsNoLimit(kind) && offer.bet_money > maxMoney) offer.bet_money = maxMoney;
    // The chosen amount starts at the smallest bet, as the texts show it.
    SetMoney(offer.bet_money);

    // Zeroing the call makes PressCheck send 0 and makes FoldOrCheck choose the check when the
    // timer runs out. If call_enable is set as well, the call button replaces the check button,
    // because it is handled second.
    if (offer.check_enable == 1) {
        if (bettingElement) bettingElement->ActiveCheck();
        offer.call_money = 0;
    }
    if (offer.call_enable == 1 && bettingElement) bettingElement->ActiveCall(offer.call_money);

    raiseInfo = offer;
    UpdateMoney();
    if (bettingElement) {
        // Equality refuses the raise too: with rcall_money 500 and user_money 500, no raise is
        // offered.
        if (offer.rcall_money >= offer.user_money || offer.raise_info == 0)
            bettingElement->InactiveRaise();
        else
            bettingElement->ActiveRaise(offer.bet_money);
        // Zero stands for the smallest bet, which is the amount just set.
        bettingElement->SetSliderValue(0);
    }
    ChipAmount();
}

// --- opening and closing --------------------------------------------------

void BettingPanel::WindowOpen(bool v) {
    if (bettingElement) bettingElement->setVisible(v);
    if (v) {
        StartRoutine(BarAnimation());
        return;
    }
    // Ends the arrow animation; Off then stops the seat's timer and clears the flag, so closing
    // needs no other call.
    StopAllRoutines();
    Off();
    if (betType == BettingType::High1 && IsMobileLayout() && playerObject) playerObject->setPosition(playerStartPos);
}

void BettingPanel::Off() {
    // A drag still held at closing would otherwise continue into the next offer from the old
    // pressMoney.
    press = false;
    if (playerCtrl && playerObject)
        if (BaTimer* t = playerCtrl->GetTimer()) t->StopTimer();
    SetAction(false);
}

// Lights the arrows one at a time from the last child to the first, dimming the others. The items
// are held through QPointer because the layout can be destroyed while the routine waits.
Routine BettingPanel::BarAnimation() {
    QPointer<BettingElement> e = bettingElement;
    QQuickItem* arrow = e && e->bar ? qobject_cast<QQuickItem*>(FindByName(e->bar, u"Arrow")) : nullptr;
    if (!arrow) co_return;
    QPointer<QQuickItem> arrowRoot = arrow;
    for (int cycle = 0; cycle < kArrowCycles; ++cycle) {
        if (!arrowRoot) co_return;
        const QList<QQuickItem*> arrows = arrowRoot->childItems();
        for (qsizetype lit = arrows.size() - 1; lit >= 0; --lit) {
            if (!arrowRoot) co_return;
            // The children are fetched anew after each wait, as pointers from the earlier list may
            // be gone. That list is used only for its size.
            const QList<QQuickItem*> now = arrowRoot->childItems();
            for (qsizetype i = 0; i < now.size(); ++i) now[i]->setOpacity(i == lit ? 1.0 : 0.5);
            co_await Seconds{kArrowSeconds};
        }
    }
}

// --- actions ----------------------------------------------------------------

void BettingPanel::Send(std::int16_t raceAttrib, double betMoney, double callMoney) {
    // Only PressRaiseOK passes a bet amount; fold, check and call leave it 0.
    if (!gameSlot) return;
    TableSend(index, QString::fromStdString(writePacket.WRITE_PT_HM_RACEMENU_RESULT_DONE(
                         std::int16_t(gameSlot->slot), raceAttrib, 0, betMoney, callMoney)));
}

void BettingPanel::Click(int clip) {
    // A clip that was not configured is silent.
    if (clip >= wavClips.size() || wavClips[clip].isEmpty()) return;
    // The first AudioSource among the direct children plays the clip; PlayClip is used when there
    // is none.
    for (QQuickItem* c : childItems())
        if (auto* source = qobject_cast<AudioSource*>(c)) {
            source->PlayOneShot(wavClips[clip]);
            return;
        }
    PlayClip(wavClips[clip]);
}

void BettingPanel::PressFold() {
    SetAction(false);
    Send(kDie, 0, 0);
    WindowOpen(false);
    Click(kClickClip);
}

void BettingPanel::FoldOrCheck() {
    // Decided by the stored offer: a call of 50 folds, a call of 0 checks. Amounts that were not
    // finite have become 0 by now, so they lead to a check.
    if (raiseInfo.call_money > 0)
        PressFold();
    else
        PressCheck();
}

void BettingPanel::PressCheck() {
    SetAction(false);
    Send(kCheck, 0, raiseInfo.call_money);
    WindowOpen(false);
    Click(kClickClip);
}

void BettingPanel::PressCall() {
    SetAction(false);
    Send(kCall, 0, raiseInfo.call_money);
    WindowOpen(false);
    Click(kClickClip);
}

void BettingPanel::PressRaiseOK() {
    SetAction(false);
    // Sends the amount chosen through the controls, which starts at the smallest bet if the player
    // touches none of them.
    Send(kRaise, money, raiseInfo.call_money);
    WindowOpen(false);
    Click(kClickClip);
}

void BettingPanel::PressRaiseOpen() {
    if (bettingElement) bettingElement->PressRaiseOpen();
    Click(kClickClip);
}

void BettingPanel::PressAllin() {
    // Only selects the largest amount. The menu stays open and nothing is sent until PressRaiseOK.
    SetMoney(maxMoney);
    UpdateMoney();
    ChipAmount();
    SliderFollow();
}

void BettingPanel::PressPot(double mul) {
    // The amount must be set first, since the three calls after it read `money`. With raiseMoney
    // 0, callMoney 100, potMoney 300 and step 20, a mul of 0.5 gives 300.
    SetMoney(BetLimits::PotBet(Offer(), mul, fixBlind, maxMoney));
    UpdateMoney();
    SliderFollow();
    ChipAmount();
}

void BettingPanel::PressBet(double mul) {
    SetMoney(BetLimits::MultipleBet(Offer(), mul, fixBlind, maxMoney));
    UpdateMoney();
    SliderFollow();
    ChipAmount();
}

void BettingPanel::PressPlus() {
    SetMoney(BetLimits::Plus(money, fixBlind, maxMoney));
    UpdateMoney();
    SliderFollow();
    ChipAmount();
}

void BettingPanel::PressMinus() {
    // With a smallest bet of 40 and a step of 20, going down from 50 gives 40, not 30.
    SetMoney(BetLimits::Minus(money, fixBlind, raiseInfo.bet_money, maxMoney));
    UpdateMoney();
    SliderFollow();
    ChipAmount();
}

void BettingPanel::DownCallback(const QString& name) {
    // Names other than these two do nothing.
    if (name == u"plus")
        PressPlus();
    else if (name == u"minus")
        PressMinus();
}

void BettingPanel::SliderChangeValue() {
    if (!bettingElement) return;
    // SliderFollow is left out here: writing the rounded amount back would shift the handle while
    // the player moves it.
    SetMoney(BetLimits::SliderBet(bettingElement->SliderValue(), raiseInfo.bet_money, fixBlind, maxMoney));
    UpdateMoney();
}

void BettingPanel::PressCardOpen() {
    // Hidden before the send, so one showing of the button gives one packet. Without a seat the
    // packet still goes out, with an empty card text.
    if (cardOpenButton) cardOpenButton->setVisible(false);
    if (!gameSlot) return;
    const QString cards = playerCtrl && playerObject ? playerCtrl->GetCardNum2String() : QString();
    const std::string text = PacketWriter(HandBuilt::kShowCards)
                                 .Short("slot", std::int16_t(gameSlot->slot))
                                 .Text("card", cards.toStdString())
                                 .Finish();
    qCInfo(lcBetting).noquote() << QString::fromStdString(text);
    TableSend(index, QString::fromStdString(text));
}

void BettingPanel::CardOpenButton() {
    if (cardOpenButton) cardOpenButton->setVisible(true);
}

void BettingPanel::SetPreFold(bool v) {
    // With the feature off the button is left as it is, even when `v` is false.
    if (!PreFoldFeatureOn() || !preFoldButton) return;
    // A request to show it counts only while the slot is ready.
    preFoldButton->SetActive(v && gameSlot && gameSlot->ready);
}

// --- amounts on show ------------------------------------------------------

void BettingPanel::UpdateMoney() {
    if (!bettingElement) return;
    const QString text = MyInfo::GetMoneyString(money);
    if (bettingElement->betMoney) SetText(bettingElement->betMoney, text);
    if (bettingElement->raiseMoney) SetText(bettingElement->raiseMoney, text);
}

void BettingPanel::SliderFollow() {
    if (!bettingElement || !bettingElement->slider) return;
    // The inverse of SliderChangeValue: 0 is the smallest bet, 1 the largest.
    const double span = maxMoney - raiseInfo.bet_money;
    // From a smallest bet of 40 to a largest of 1040, an amount of 540 puts the slider at 0.5.
    // When there is no span, one amount is left, and the slider goes to its end without a division
    // by zero.
    bettingElement->SetSliderValue(span > 0 ? (money - raiseInfo.bet_money) / span : 1.0);
}

void BettingPanel::ChipAmount() {
    BettingElement* e = bettingElement;
    if (!e || !e->bar) return;
    if (!randomized_) Start();
    // Gone at once: a drag rebuilds the pile every frame.
    for (const QPointer<QQuickItem>& chip : objList) delete chip.data();
    objList.clear();
    if (e->chipItemPref && e->chipRoot) {
        // The chosen share of the largest bet, held to 0..1, sets both the number of chips and the
        // height of the pile.
        const double c = maxMoney > 0 ? std::clamp(money / maxMoney, 0.0, 1.0) : 0.0;
        const double h = e->bar->height();
        // One chip at share 0, 15 at 0.5 and 30 at 1. The count is never 0, so the division below
        // is valid, and randx is read up to index 29.
        const int n = int(std::trunc(29 * c + 1));
        // For a bar 240 high and a share of 0.5, the 15 chips lie about 6.7 apart.
        const double step = ((h - 40) * c) / n;
        QQuickItem* root = e->chipRoot;
        for (int i = 0; i < n; ++i) {
            QVariantMap look;
            if (!chipSprite.isEmpty()) look.insert(QStringLiteral("source"), chipSprite);
            QQuickItem* chip = Instantiate(e->chipItemPref, root, look);
            if (!chip) break;
            chip->setScale(1);
            // The pile grows up from the foot of the bar.
            chip->setPosition(QPointF((root->width() - chip->width()) / 2 + randx[std::size_t(i)],
                                      root->height() - chip->height() - i * step));
            objList.append(chip);
        }
    }
    // Rebuilding during a drag would sound a tick each frame; uOn holds further ticks back until
    // Update has counted kTickSeconds.
    if (!uOn) {
        Click(kTickClip);
        uOn = true;
        uTimer = 0;
    }
}

bool BettingPanel::MouseUpUILayer(int layer) const {
    bool found = false;
    // Tests the pointer's present position, and only inside the chosen layout.
    CollectLayered(bettingElement, layer, Input::Instance().PointerPosition(), found);
    return found;
}

// --- per frame --------------------------------------------------------------

void BettingPanel::Update(double dt) {
    // Without an open offer the tick delay does not advance either.
    if (!created || !action) return;
    Guarded([&] {
        if (uOn) {
            uTimer += float(dt);
            if (uTimer >= kTickSeconds) {
                uOn = false;
                uTimer = 0;
            }
        }
        TimeOut();
        // TimeOut may just have answered the offer; the drag and the wheel must not change the
        // amount after that.
        if (!action) return;
        DragBar();
        const double wheel = Input::Instance().Wheel();
        // A small movement still counts as one notch: 0.4 gives 1 and 2.6 gives 3. A wheel at rest
        // also gives 1 here, which is why the next test is needed.
        const int notches = int(std::max(1.0, std::round(std::fabs(wheel))));
        if (wheel != 0)
            for (int i = 0; i < notches; ++i)
                DownCallback(wheel > 0 ? QStringLiteral("plus") : QStringLiteral("minus"));
    });
}

void BettingPanel::TimeOut() {
    BaTimer* timer = playerCtrl && playerObject ? playerCtrl->GetTimer() : nullptr;
    // Answering below clears `action`, so Update does not come back here until another offer
    // opens.
    if (!timer || !timer->IsDone()) return;
    timer->StopTimer();
    // Folding a free check would throw the hand away for nothing.
    FoldOrCheck();
    if (ProjectInfo::Instance().connectWhere != ConnectWhere::GameServer || !gameSlot) return;
    // A reference into the slot, so the count carries over from one offer to the next.
    int& count = gameSlot->timerOutFold;
    ++count;
    if (PreFoldFeatureOn()) {
        qCInfo(lcBetting) << "TimerOutFold:" << count;
        // The second timeout marks the player away and starts the count again. With the pre-fold
        // feature off, the third one leaves through the menu instead.
        if (count >= 2) {
            if (awayCtrl) awayCtrl->OnAway();
            count = 0;
        }
    } else if (count >= 3) {
        if (MainMenu* menu = FindFirst<MainMenu>()) menu->PressExit(true);
        count = 0;
    }
}

void BettingPanel::DragBar() {
    BettingElement* e = bettingElement;
    if (!e || !e->bar) return;
    const Input& in = Input::Instance();
    const double h = e->bar->height();
    // A bar not laid out yet has no height to drag along.
    if (h <= 0) return;
    const double y = e->bar->mapFromScene(in.PointerPosition()).y();
    // The press must begin on the bar's layer; after that only the button state matters.
    if (!press && in.ButtonDown(Qt::LeftButton) && MouseUpUILayer(kBarLayer)) {
        // The bet follows the drag from here, a step at a time: a short bar
        // must not throw thousands with a twitch of the hand.
        press = true;
        // The amount is worked out from this starting point each frame, so truncated steps do not
        // add up to an error and returning to the start restores the bet. Since y grows downward,
        // moving from 100 to 76 is 24 pixels up, or 3 steps: with a step of 20, 40 becomes 100.
        pressY = y;
        pressMoney = money;
    }
    if (!press) return;
    if (!in.Button(Qt::LeftButton)) {
        press = false;
        return;
    }
    // Dragging goes on off the bar.
    const double m = BetLimits::DragBet(pressMoney, pressY - y, raiseInfo.bet_money, fixBlind, maxMoney);
    // Most small movements stay within a step; skipping them avoids rebuilding the pile for
    // nothing.
    if (m == money) return;
    SetMoney(m);
    UpdateMoney();
    ChipAmount();
}

}  // namespace cardroom
