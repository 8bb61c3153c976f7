// The seat's creation and its player data.
#include "poker/seat/PlayerCtrl.h"

#include "engine/ItemPath.h"
#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"
#include "poker/betting/LnPreFoldButton.h"
#include "poker/cards/LnCardCtrl.h"
#include "poker/chips/BaBaloonPack.h"
#include "poker/chips/BaChipPack.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/PlayerChipRoot.h"
#include "poker/seat/LnAway.h"
#include "poker/timer/BaTimer.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/startup/GameSetting.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

// Turns a seat's scene items into a working seat, then fills, empties and updates it. SetPosition
// has to come first, because CreatePlayer reads the table state for the card count, the 3D stage
// and the chip anchors. CreatePlayer sets `loadDone` as its last step, and until then AddPlayer,
// DestroyPlayer and both forms of SetMoney do nothing. DeletePlayer has no such test, and
// CreatePlayer uses it to bring the new seat to its empty state. The small item helpers accept
// null, so optional scene parts can be passed to them unchecked.
Q_LOGGING_CATEGORY(lcSeat, "cardroom.poker.seat")

namespace cardroom {

namespace {
constexpr float kPortraitMarkScale = 1.5f;
// Dealt cards rest this far outwards of their anchor before they fade: on
// the felt in front of the seat, not over the seat's name or the menu.
constexpr float kCardPush = 2;
// These two spacings are a fallback, used when the card group has neither a `cardCount` property
// nor a spacing property of its own.
constexpr double kTwoCardSpacing = 45;
constexpr double kFourCardSpacing = -11;
}  // namespace

// Lengths up to 0.00001 count as zero. A seat whose anchor is missing has position zero, so the
// pushes computed from it vanish instead of dividing by nothing.
QVector3D PlayerCtrl::Unit(QVector3D v) {
    return v.length() <= 0.00001f ? QVector3D() : v.normalized();
}

// The range test sits here because AddPlayer passes the avatar and nation numbers on unchecked.
// Callers recognise a failure by the empty URL.
QUrl PlayerCtrl::PackSprite(const QString& pack, int index) {
    const ResourcePack* p = ResourcePackManager::Instance().GetByName(pack);
    if (!p || index < 0 || index >= p->GetCountSprite()) return {};
    const auto e = p->GetByHandleSprite(index);
    return e ? e->url : QUrl();
}

PlayerCtrl::PlayerCtrl(QQuickItem* parent) : BasePlayer(parent) {
    cards.setTrace = [this] { SetTrace(); };
}

// The reservation guard runs under its own owner, so it has to be stopped by name here. The node
// lists hold QPointers: an entry that was already destroyed elsewhere reads as null, and deleting
// null does nothing.
PlayerCtrl::~PlayerCtrl() {
    FrameClock::Instance().StopRoutinesOf(&guardOwner_);
    for (const auto& n : madeCards_) delete n.data();
    for (const auto& fx : winFx_) delete fx.data();
}

void PlayerCtrl::SetText(QQuickItem* item, const QString& text) const {
    if (item) item->setProperty("text", text);
}

QString PlayerCtrl::TextOf(const QQuickItem* item) const {
    return item ? item->property("text").toString() : QString();
}

void PlayerCtrl::SetShown(QQuickItem* item, bool shown) const {
    if (item) item->setVisible(shown);
}

void PlayerCtrl::SetTint(QQuickItem* item, const QColor& c) const {
    if (item) item->setProperty("tint", c);
}

int PlayerCtrl::SeatCount() const {
    return gameSlot ? gameSlot->sitCount : 0;
}

QUrl PlayerCtrl::Asset(const QString& entry) const {
    return ResolveAsset(entry);
}

// GetRealSlot turns the player's own slot into the numbering of `index`, so the two can be
// compared. Without a table state no seat is local.
bool PlayerCtrl::IsLocalSeat() const {
    return gameSlot && gameSlot->GetRealSlot(gameSlot->slot) == index;
}

// World position of the table's anchor for one stack of this seat. Any missing link gives the zero
// vector, which callers can't tell from an anchor at the origin.
QVector3D PlayerCtrl::AnchorPosition(int stack) const {
    if (!gameSlot || !gameSlot->playerChipRoot) return {};
    LnPlayerChipCtrl* anchor = gameSlot->playerChipRoot->GetChipCtrl(index, stack);
    Node3D* node = anchor ? anchor->Anchor() : nullptr;
    return node ? node->worldPosition() : QVector3D();
}

// All lookups run before the result is judged, so one missing part doesn't stop the search for the
// others. A new mandatory part needs both a Require line and a place in the final test.
bool PlayerCtrl::FindParts() {
    panel = Require(u"Panel");
    boxObj = Require(u"Panel/Box");
    avataRoot = Require(u"Panel/Avata");
    // Not part of the final test, so this may be null in a loaded seat; code that uses it has to
    // check.
    avataImg = FirstChild(avataRoot);
    betImg = Require(u"Panel/Bet");
    flagImg = Require(u"Panel/Flag");
    gameTimer = Require<BaTimer>(u"Panel/Timer");
    cardBackObj = Require(u"Panel/BackCards");
    cardOpenObj = Require(u"Panel/OpenCards");
    moneyText = Require(u"Panel/Box/MoneyText");
    nameText = Require(u"Panel/Box/NameText");
    markObj = Require(u"Mark");
    bossImg = Require(u"Mark/Boss");
    blindImg = Require(u"Mark/Blind");
    traceText = Require(u"Panel/Trace");
    winnerAni = Require(u"Panel/Winner");
    exitMark = Require(u"Panel/ExitMark");
    panEventText = Require(u"Panel/PanText");
    awayPanel = Require(u"Panel/Away");
    betMoney = Require(u"Panel/BetMoney");
    putChipRoot = Require(u"Panel/PutChips");
    reservedRoot = Require(u"ReservedButton");
    reserveButton = Require(u"ReservedButton/1/Button");
    reservedText = Require(u"ReservedButton/2/ReservedName");
    chatMalpoong = Require(u"Malpoong");
    earnMoneyoutput = Require(u"Panel/EarnMoney");
    fxRoot = Require(u"Fx");
    // Checked here, used by the hand's fold view; without it the seat still plays.
    Require(u"Panel/DieViewButton");
    // Optional parts: a scene without them leaves null here and still loads.
    awayToggle = Child(u"TogglePresent");
    historyButton = Child(u"Panel/ButtonHistory");
    cardGroup = cardOpenObj;
    return panel && boxObj && avataRoot && betImg && flagImg && gameTimer && cardBackObj && cardOpenObj && moneyText &&
           nameText && markObj && bossImg && blindImg && traceText && winnerAni && exitMark && panEventText &&
           awayPanel && betMoney && putChipRoot && reservedRoot && reserveButton && reservedText && chatMalpoong &&
           earnMoneyoutput && fxRoot;
}

// The order is parts, hole cards, empty state, chip stacks, loaded. Both early returns leave
// `loadDone` false, so a seat with a broken scene stays inert instead of failing later on a null
// part.
void PlayerCtrl::CreatePlayer(QQmlComponent* cardpref, int packetindex) {
    packetIndex = packetindex;
    if (!FindParts()) {
        qCWarning(lcSeat) << "seat" << index << "lacks parts:" << Component::LoadErrors();
        return;
    }
    // The parent of both marks stays visible; the dealer and blind marks are switched one by one.
    markObj->setVisible(true);
    SetShown(bossImg, false);
    SetShown(blindImg, false);
    if (ProjectInfo::Instance().orientation == Orientation::Potrait) {
        bossImg->setScale(kPortraitMarkScale);
        blindImg->setScale(kPortraitMarkScale);
    }
    SetShown(panEventText, false);
    SetShown(betMoney, false);
    SetShown(flagImg, false);
    SetShown(cardBackObj, false);
    SetShown(cardOpenObj, false);

    // The hole cards: the face-up places of the panel, then the dealt cards.
    cards.gameSlot = gameSlot;
    cards.index = index;
    // Without a table state, or with a count of 0 or less, the seat falls back to two cards.
    cards.cardTot = gameSlot ? gameSlot->cardTot : 2;
    if (cards.cardTot <= 0) cards.cardTot = 2;
    // A failed Bind ends creation here, before either the cards or the seat is marked loaded.
    if (!cards.Bind(panel)) return;
    cards.loaded = true;
    cards.avatar = avataImg;
    cards.handFx = Child(u"Panel/HandFx");
    cardEff = Child(cards.cardTot == 4 ? u"Panel/CardEff4" : u"Panel/CardEff2");
    cards.cardEff = cardEff;
    // A scene that binds its spacing to the card count keeps it live: the
    // seat's place, set after this, may change it.
    if (cardGroup->property("cardCount").isValid()) {
        cardGroup->setProperty("cardCount", cards.cardTot);
    } else {
        // A value set in the scene wins over the constant. With four cards and no
        // `fourCardSpacing` on the group, the spacing becomes -11.
        const QString spacingKey =
            cards.cardTot == 2 ? QStringLiteral("twoCardSpacing") : QStringLiteral("fourCardSpacing");
        const QVariant sceneSpacing = cardGroup->property(spacingKey.toUtf8().constData());
        cardGroup->setProperty("spacing", sceneSpacing.isValid()
                                              ? sceneSpacing.toDouble()
                                              : (cards.cardTot == 2 ? kTwoCardSpacing : kFourCardSpacing));
    }
    // Hides every place so that the loop below can show just those in use: with two cards, Card1
    // and Card2 come back and the others stay hidden.
    for (QQuickItem* place : cardOpenObj->childItems()) place->setVisible(false);

    auto* stage = gameSlot ? qobject_cast<Stage3D*>(gameSlot->_3dRoot.data()) : nullptr;
    // The limit of 4 protects `cardStartPos` and `cardStartRor`, which have four entries each.
    for (int k = 0; k < cards.cardTot && k < 4; ++k) {
        if (QQuickItem* place = Child(QStringLiteral("Panel/OpenCards/Card%1").arg(k + 1))) place->setVisible(true);
        // Without a stage or a card template the flat places are still shown; just the 3D cards
        // are left out.
        if (!stage || !cardpref) continue;
        Node3D* node = stage->Instantiate(cardpref, nullptr);
        auto* card = node ? node->findChild<LnCardCtrl*>() : nullptr;
        if (!card) {
            // The node isn't in `madeCards_` yet, so nothing else would delete it.
            delete node;
            qCWarning(lcSeat) << "the card template makes no LnCardCtrl";
            continue;
        }
        // From here the seat owns the node: DestroyPlayer or the destructor deletes it.
        madeCards_.append(node);
        cards.cardCtrl.append(card);
        cardStartPos[std::size_t(k)] = node->position();
        cardStartRor[std::size_t(k)] = node->rotation();
        const QVector3D p = AnchorPosition(k);
        // Outwards means away from the world origin. An anchor at (0, 0, 6) gives a resting place
        // of (0, 0, 8).
        card->startPos = p + kCardPush * Unit(p);
        card->startRor = node->WorldRotation();
        node->setShown(false);
    }

    SetText(FirstChild(traceText), QString());
    SetShown(traceText, false);
    SetShown(winnerAni, false);
    SetShown(exitMark, false);
    SetShown(boxObj, false);
    CloseEarnMoney();
    // The nearest balloon set of the scene the seat sits in.
    for (QQuickItem* p = parentItem(); p && !baloonPack; p = p->parentItem())
        baloonPack = p->findChild<BaBaloonPack*>();

    // Has to come before the reserve groups are hidden and `loadDone` is set: it shows the reserve
    // button, hides the panel and resets the scale.
    DeletePlayer();
    // The signal is looked up first because a string-based connect to a missing one fails with a
    // warning. UniqueConnection keeps a repeated call from running PressSitReserved twice per
    // click.
    if (reserveButton && reserveButton->metaObject()->indexOfSignal("clicked()") >= 0)
        connect(reserveButton, SIGNAL(clicked()), this, SLOT(PressSitReserved()), Qt::UniqueConnection);
    SetShown(ReserveGroup(), false);
    SetShown(ReservedNameGroup(), false);
    SetText(reservedText, QString());

    // Bounded by the array and by the scene: with three children, entries 0 to 2 are tried and the
    // rest stay null.
    const int stacks = std::min<int>(kStacks, int(putChipRoot->childItems().size()));
    for (int s = 0; s < stacks; ++s) {
        QQuickItem* holder = putChipRoot->childItems().at(s);
        LnPlayerChipCtrl* stack = holder->findChild<LnPlayerChipCtrl*>();
        chipCtrl[std::size_t(s)] = stack;
        if (!stack) continue;
        stack->SetChipPack(gameSlot ? gameSlot->chipPack : nullptr);
        holder->setVisible(true);
        // A snapshot taken at creation; PutChip places chips by it and doesn't ask the anchor
        // again.
        startChipPos[std::size_t(s)] = AnchorPosition(s);
    }

    SetShown(cardBackObj, false);
    startPos = QVector3D(float(x()), float(y()), float(z()));
    SetShown(historyButton, false);
    // Set last, since it opens the guarded methods, which rely on everything above.
    loadDone = true;
    emit loadedChanged();
}

void PlayerCtrl::ShowMoneyText(double m) {
    SetText(moneyText, MyInfo::GetMoneyString(m));
}

// Draws `m` without storing it. A later SetMoney() without an argument redraws the `money` field,
// so SetMoney(m) has to be called for the two to agree.
void PlayerCtrl::AddPlayer(const QString& username, int avata, double m, int nation, bool first) {
    Q_UNUSED(first);
    if (!loadDone) return;
    SetShown(panel, true);
    SetShown(betImg, false);
    SetShown(cardBackObj, false);
    SetShown(betMoney, false);
    SetShown(bossImg, false);
    SetShown(blindImg, false);
    SetShown(exitMark, false);
    SetShown(boxObj, true);
    SetText(nameText, username);
    ShowMoneyText(m);
    avatar = avata;
    // When the pack has no such sprite, the picture and its visibility stay as they were, which
    // after DeletePlayer means hidden.
    if (const QUrl face = PackSprite(QStringLiteral("Avata"), avata); !face.isEmpty()) {
        if (avataImg) avataImg->setProperty("source", face);
        avataRoot->setScale(1);
        avataRoot->setVisible(true);
    }
    // A missing settings object counts as flags switched on.
    const bool useFlag = !GameSetting::Instance || GameSetting::Instance->useAvatarFlag;
    if (useFlag && ResourcePackManager::Instance().GetByName(QStringLiteral("Flag"))) {
        // The source is set even when the URL is empty, so an unknown nation doesn't keep the
        // previous player's flag.
        flagImg->setProperty("source", PackSprite(QStringLiteral("Flag"), nation));
        flagImg->setVisible(true);
    }
    SetShown(reserveButton, false);
    cards.die = false;
    allin = false;
    cards.open = false;
    SetShown(cardBackObj, false);
    // Taken again because the item may have been moved since creation.
    startPos = QVector3D(float(x()), float(y()), float(z()));
    SetShown(ReserveGroup(), false);
    SetShown(ReservedNameGroup(), false);
}

void PlayerCtrl::DeletePlayer() {
    SetShown(reserveButton, true);
    // Must be read before the text is cleared. Emptying an already empty seat therefore leaves
    // `oldName` empty too.
    oldName = TextOf(nameText);
    SetText(nameText, QString());
    SetShown(boxObj, false);
    SetShown(panel, false);
    SetShown(blindImg, false);
    SetShown(bossImg, false);
    SetShown(traceText, false);
    SetShown(exitMark, false);
    // The 3D cards are hidden, not destroyed, so the next player in the seat gets the same ones.
    for (const auto& c : cards.cardCtrl)
        if (c) c->SetShown(false);
    SetShown(avataRoot, false);
    SetShown(betImg, false);
    SetShown(betMoney, false);
    SetShown(cardBackObj, false);
    SetShown(flagImg, false);
    SetShown(awayToggle, false);
    SetShown(historyButton, false);
    ready = false;
    setScale(basicScale);
    SetTint(avataImg, Qt::white);
}

// `loadDone` stays true, so later calls still run. The card views belong to the deleted nodes,
// which is why their list is cleared along with them; the stack controls survive and are just
// emptied.
void PlayerCtrl::DestroyPlayer() {
    if (!loadDone) return;
    for (const auto& n : madeCards_) delete n.data();
    madeCards_.clear();
    cards.cardCtrl.clear();
    for (const auto& s : chipCtrl)
        if (s) s->Clear();
}

void PlayerCtrl::SetMoney(double m) {
    if (!loadDone) return;
    if (moneyText) ShowMoneyText(m);
    money = m;
}

void PlayerCtrl::SetMoney() {
    if (loadDone) ShowMoneyText(money);
}

QString PlayerCtrl::GetUserName() const {
    return TextOf(nameText);
}

// Searches the scene on each call instead of reading `chipCtrl`, so it is bounded by the number of
// children, not by kStacks. A child without a stack gives null.
LnPlayerChipCtrl* PlayerCtrl::GetChipCtrl(int slot) const {
    if (!putChipRoot || slot < 0 || slot >= putChipRoot->childItems().size()) return nullptr;
    return putChipRoot->childItems().at(slot)->findChild<LnPlayerChipCtrl*>();
}

LnAway* PlayerCtrl::GetAwayCtrl() const {
    return Child<LnAway>(u"Panel/AwayText");
}

LnPreFoldButton* PlayerCtrl::GetPreFoldButton() const {
    return qobject_cast<LnPreFoldButton*>(Child(u"Panel/PreFold"));
}

void PlayerCtrl::ResetAway() {
    if (LnAway* away = GetAwayCtrl()) away->GameReset();
}

void PlayerCtrl::SetPosition(int i, GameSlot* slot) {
    index = i;
    originIndex = i;
    gameSlot = slot;
}

// Stores the result and draws nothing: SetMoney() shows the new money, and EarnMoneyOutput() shows
// the win or loss.
void PlayerCtrl::SetResult(double m, double earn, bool w) {
    money = m;
    earnMoney = earn;
    win = w;
}

}  // namespace cardroom
