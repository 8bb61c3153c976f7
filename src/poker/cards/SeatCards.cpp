/*
 * Shows the hand of one seat and takes it through dealing, opening, folding and highlighting. Bind
 * finds the seat's items, and the entry points that touch them do nothing until `loaded` is set;
 * the routines they start rely on that check. After the deal, EndAlphaCard hides the dealt cards
 * and either opens the player's own hand or shows another seat's backs. The codes in cardNum must
 * be in place before a hand opens, and `open` and `die` keep CardOpen from running again. Timed
 * steps are routines owned by this object and end with it.
 */
#include "poker/cards/SeatCards.h"

#include "engine/FrameClock.h"
#include "engine/ItemPath.h"
#include "poker/cards/CardSprites.h"
#include "poker/cards/LnCardCtrl.h"
#include "poker/cards/TraceEffect.h"
#include "shell/log/GameLog.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>
#include <algorithm>
#include <exception>
#include <set>

Q_LOGGING_CATEGORY(lcSeatCards, "cardroom.poker.cards")

namespace cardroom {

namespace {
const QColor kFolded(51, 51, 51);  // 0.2 grey
const QColor kGreyAvatar = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.75f);
const QColor kDimmed = QColor::fromRgbF(0.7f, 0.7f, 0.7f, 1);
const QColor kOmahaDimmed = QColor::fromRgbF(0.3f, 0.3f, 0.3f, 1);
const QColor kYellow = QColor::fromRgbF(1, 235 / 255.0f, 4 / 255.0f, 1);
constexpr double kDieWait = 1;
constexpr double kDieViewTime = 2;

QQuickItem* ItemAt(QQuickItem* root, QStringView path) {
    return qobject_cast<QQuickItem*>(FindByPath(root, path));
}
}  // namespace

// Grades a two-card hand by colour, from yellow through blue and green down to black for
// everything else. Ranks run from 1 (ace) to 13 (king), and cards of one suit share code / 13.
// Codes 0 and 12 are a suited ace and king, so yellow; codes 0 and 25 are the same ranks in two
// suits, so green. An unknown card gives black.
QColor HandCardColor(int card1, int card2) {
    if (card1 < 0 || card2 < 0) return Qt::black;
    const bool suited = card1 / 13 == card2 / 13;
    const int hi = std::max(card1 % 13 + 1, card2 % 13 + 1);
    const int lo = std::min(card1 % 13 + 1, card2 % 13 + 1);
    // Both sides are sorted, so is(13, 12) and is(12, 13) match the same hands.
    auto is = [&](int a, int b) { return lo == std::min(a, b) && hi == std::max(a, b); };
    if (suited) {
        if (is(1, 13)) return kYellow;
        if (is(1, 12) || is(13, 12) || is(1, 11) || is(13, 11)) return QColor(0, 0, 255);
        if (is(1, 10) || is(12, 11) || is(13, 10)) return QColor(0, 255, 0);
        return Qt::black;
    }
    if (lo == hi && (lo == 1 || lo == 13 || lo == 12)) return kYellow;
    if (is(1, 13)) return QColor(0, 255, 0);
    return Qt::black;
}

SeatCards::SeatCards(QObject* parent) : QObject(parent) {}

SeatCards::~SeatCards() {
    // The routines use `this` and must not outlive it.
    FrameClock::Instance().StopRoutinesOf(this);
}

void SeatCards::Run(Routine r) {
    FrameClock::Instance().Start(this, std::move(r));
}

void SeatCards::StopRoutines() {
    FrameClock::Instance().StopRoutinesOf(this);
}

// Only OpenCards and BackCards are required: without either it logs a warning and returns false.
// The other items may be absent and are checked where they are used.
bool SeatCards::Bind(QQuickItem* seat) {
    openCards = ItemAt(seat, u"OpenCards");
    cardBackObj = ItemAt(seat, u"BackCards");
    dieViewButton = ItemAt(seat, u"DieViewButton");
    handFx = ItemAt(seat, u"HandFx");
    QQuickItem* avata = ItemAt(seat, u"Avata");
    avatar = FirstChild(avata);
    // The effect item is picked here from cardTot, so the number of cards must be known before
    // Bind.
    cardEff = ItemAt(seat, FourCards() ? u"CardEff4" : u"CardEff2");
    if (!openCards || !cardBackObj) {
        qCWarning(lcSeatCards) << "seat without OpenCards or BackCards:" << seat;
        return false;
    }
    int i = 0;
    for (QQuickItem* place : openCards->childItems()) {
        auto* card = place->findChild<LnCardCtrl*>(QString(), Qt::FindDirectChildrenOnly);
        // Slots fill in child order with no gaps: a place without a card view takes no slot, and
        // cards after the fourth are ignored.
        if (card && i < 4) openCardCtrl[std::size_t(i++)] = card;
    }
    // The button is known only as a QQuickItem, so its signal is connected by name, after checking
    // that its type has one.
    if (dieViewButton && dieViewButton->metaObject()->indexOfSignal("clicked()") >= 0)
        connect(dieViewButton, SIGNAL(clicked()), this, SLOT(OnDieViewClicked()));
    return true;
}

bool SeatCards::IsLocal() const {
    return gameSlot && gameSlot->IsMainSlot(index);
}

int SeatCards::Kind() const {
    return gameSlot ? int(gameSlot->holdemType) : 0;
}

bool SeatCards::FourCards() const {
    return cardTot == 4;
}

void SeatCards::SetCardNum(int off, int cn) {
    if (off >= 0 && off < 4) cardNum[std::size_t(off)] = cn;
}

LnCardCtrl* SeatCards::GetAniCard(int off) const {
    if (!loaded || off < 0 || off >= cardCtrl.size()) return nullptr;
    return cardCtrl.at(off);
}

LnCardCtrl* SeatCards::GetOpenCard(int off) const {
    if (!loaded || off < 0 || off >= 4) return nullptr;
    return openCardCtrl[std::size_t(off)];
}

QPointF SeatCards::GetOpenCardPosition(int off) const {
    const LnCardCtrl* card = GetOpenCard(off);
    const QQuickItem* item = card ? card->image() : nullptr;
    // The centre of the card in scene coordinates, or (0, 0) when there is no such card.
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
}

void SeatCards::ResetCards() {
    if (!loaded || !openCards) return;
    openCards->setVisible(false);
    cardBackObj->setVisible(false);
}

// Puts the hand face-down and undoes the grey tint that a fold leaves on the backs. Clearing
// `open` lets CardOpen run for the next hand.
void SeatCards::ReadCards() {
    if (!loaded) return;
    cardBackObj->setProperty("source", HandBackSprite(FourCards()));
    cardBackObj->setProperty("tint", QColor(Qt::white));
    cardBackObj->setScale(1);
    // Four fanned backs are drawn lower so the panel keeps its height.
    cardBackObj->setProperty("yScale", FourCards() ? 0.8 : 1.0);
    cardBackObj->setVisible(true);
    open = false;
}

// Ends the deal by replacing the dealt cards with the seat's own hand. `simple` matters only for
// other seats, where it leaves the backs as they are.
void SeatCards::EndAlphaCard(bool simple) {
    if (!loaded) return;
    try {
        for (const auto& c : cardCtrl)
            if (c) c->SetShown(false);
        if (IsLocal())
            CardOpen();
        else if (!simple)
            ReadCards();
    } catch (const std::exception& e) {
        GameLog::WriteLog(QString::fromUtf8(e.what()));
    }
}

void SeatCards::CardOpen() {
    if (!loaded || open || die) return;
    Run(CardOpenStep(false));
}

// Opens the hand even when it is already open or folded.
void SeatCards::CardOpenForce() {
    if (!loaded) return;
    Run(CardOpenStep(true));
}

Routine SeatCards::CardOpenStep(bool force) {
    cardBackObj->setVisible(false);
    openCards->setVisible(true);
    // All four cards start as white-tinted backs, whatever the last hand or a fold left on them.
    for (const auto& c : openCardCtrl) {
        if (!c) continue;
        c->SetCardBack();
        c->SetColor(Qt::white);
        c->SetShown(true);
    }
    PlayPackSound(QStringLiteral("Sounds"), QStringLiteral("paper"));
    // The first two cards turn one after the other, each awaited before the next; at about 0.25 s
    // a flat card, that is half a second.
    for (int i : {0, 1})
        if (QPointer<LnCardCtrl> c = openCardCtrl[std::size_t(i)]) co_await c->CardOpen(cardNum[std::size_t(i)], true);
    // The third and fourth cards are hidden again, and only Omaha brings them back, each just
    // before it turns.
    for (int i : {2, 3})
        if (openCardCtrl[std::size_t(i)]) openCardCtrl[std::size_t(i)]->SetShown(false);
    if (Kind() == int(HoldemType::Omaha)) {
        for (int i : {2, 3}) {
            QPointer<LnCardCtrl> c = openCardCtrl[std::size_t(i)];
            if (!c) continue;
            c->SetShown(true);
            co_await c->CardOpen(cardNum[std::size_t(i)], true);
        }
    }
    // Called once the faces are up, because the loop above reset the tints to white.
    if (setTrace) setTrace();
    // A forced opening stops here: it neither marks the hand as open nor starts the effect for the
    // player's hand.
    if (force) co_return;
    open = true;
    if (gameSlot && gameSlot->ready && index == gameSlot->mainSlot && Kind() == int(HoldemType::Normal))
        if (TraceEffect* fx = TraceEffect::Instance) fx->SetEffect(cardNum[0], cardNum[1], handFx);
}

// Folds the hand: the player's own cards turn to grey backs, while another seat's backs are only
// tinted grey. StepDie finishes the change after kDieWait.
void SeatCards::DieAction() {
    if (!loaded) return;
    if (IsLocal()) {
        const int n = Kind() == int(HoldemType::Omaha) || Kind() == int(HoldemType::ShortDeck) ? 4 : 2;
        for (int i = 0; i < n; ++i) {
            if (LnCardCtrl* c = openCardCtrl[std::size_t(i)]) {
                c->SetCardBack();
                c->SetColor(kFolded);
            }
        }
        preTrace.clear();
        if (setTrace) setTrace();
    } else {
        cardBackObj->setProperty("tint", kFolded);
    }
    // From here on CardOpen and SetTraceCards leave the hand alone.
    die = true;
    Run(StepDie());
}

Routine SeatCards::StepDie() {
    co_await Seconds{kDieWait};
    if (gameSlot && gameSlot->ready && index == gameSlot->mainSlot) {
        // The project's code name decides what the player sees of the folded hand: the faces stay
        // up with a tint of alpha 0.3, or the hand is hidden and a button offers to show it.
        if (ProjectInfo::Instance().codeName.contains(QStringLiteral("Zentro"))) {
            for (int i = 0; i < cardTot && i < 4; ++i) {
                if (LnCardCtrl* c = openCardCtrl[std::size_t(i)]) {
                    c->SetCardNum(cardNum[std::size_t(i)]);
                    c->SetColor(QColor::fromRgbF(1, 1, 1, 0.3f));
                    c->SetShown(true);
                }
            }
        } else {
            openCards->setVisible(false);
            if (dieViewButton) dieViewButton->setVisible(true);
        }
    }
    cardBackObj->setVisible(false);
    if (avatar) avatar->setProperty("tint", kGreyAvatar);
}

// Hides all cards before showing the first `count`, so no extra card stays from a larger hand.
// `count` must not exceed 4, the number of slots.
void SeatCards::ShowFaces(int count) {
    openCards->setVisible(true);
    for (const auto& c : openCardCtrl)
        if (c) c->SetShown(false);
    for (int i = 0; i < count; ++i) {
        if (LnCardCtrl* c = openCardCtrl[std::size_t(i)]) {
            c->SetCardNum(cardNum[std::size_t(i)]);
            c->SetShown(true);
        }
    }
}

Routine SeatCards::ViewDieCard() {
    // The button is away while the cards are up, so it cannot be clicked again during the two
    // seconds.
    if (dieViewButton) dieViewButton->setVisible(false);
    ShowFaces(Kind() == int(HoldemType::Normal) ? 2 : 4);
    co_await Seconds{kDieViewTime};
    if (dieViewButton) dieViewButton->setVisible(true);
    openCards->setVisible(false);
}

void SeatCards::OnDieViewClicked() {
    if (loaded) Run(ViewDieCard());
}

// Shows the folded hand with no time limit; it stays up until EndViewDieCard hides it.
void SeatCards::StartViewDieCard() {
    if (!loaded) return;
    ShowFaces(Kind() == int(HoldemType::Normal) ? 2 : 4);
}

void SeatCards::EndViewDieCard() {
    if (loaded) openCards->setVisible(false);
}

// Lights the cards found in the list and dims the rest: with codes 12 and 25 and a list holding
// only 25, the second card is white. An empty list dims the whole hand.
void SeatCards::SetTraceCards(const QList<int>& card) {
    if (!loaded || die) return;
    for (int j = 0; j < cardTot && j < 4; ++j) {
        LnCardCtrl* c = openCardCtrl[std::size_t(j)];
        if (!c) continue;
        c->SetColor(card.contains(cardNum[std::size_t(j)]) ? QColor(Qt::white) : kDimmed);
    }
}

void SeatCards::SetOmahaTraceCards(int card1, int card2, int card3, int card4, int card5) {
    if (!loaded) return;
    const std::set<int> lit{card1, card2, card3, card4, card5};
    for (std::size_t j = 0; j < 4; ++j) {
        LnCardCtrl* c = openCardCtrl[j];
        if (!c) continue;
        const int code = cardNum[j];
        // The -1 test keeps an empty slot dimmed even when one of the five arguments is -1 as
        // well.
        c->SetColor(code != -1 && lit.count(code) ? QColor(Qt::white) : kOmahaDimmed);
    }
}

QString SeatCards::GetCardNum2String() const {
    if (!loaded) return {};
    QString out;
    // Each code is followed by a comma, the last one too: codes 12 and 25 give "12,25,".
    for (int i = 0; i < cardTot && i < 4; ++i) out += QString::number(cardNum[std::size_t(i)]) + QLatin1Char(',');
    return out;
}

void SeatCards::GetCardInfo(int cardnum, int& shape, int& num) {
    shape = cardnum / 13;
    num = cardnum % 13 + 1;
}

// Counts ranks from 0 where GetCardInfo counts from 1, and returns them in the opposite order:
// code 25 gives num 12 and shape 1 here, but shape 1 and num 13 there.
void SeatCards::ConvCardNum(int fnum, int& num, int& shape) {
    num = fnum % 13;
    shape = fnum / 13;
}

// Returns 1 when a board card outranks the higher of the first two hand cards, else 0; a tie gives
// 0. The hand is read as codes but the board as ranks, with the ace counted as 14 on both sides.
// Codes 9 and 25 are a ten and a king, so 13, and a board value of 1 counts as 14 and returns 1.
int SeatCards::IsBigCommunityCardsThanMyCards(const std::array<int, 5>& communityCards) const {
    auto value = [](int code) { return code < 0 ? 0 : (code % 13 == 0 ? 14 : code % 13 + 1); };
    const int mine = std::max(value(cardNum[0]), value(cardNum[1]));
    for (int v : communityCards)
        if ((v == 1 ? 14 : v) > mine) return 1;
    return 0;
}

void SeatCards::HandCardEffect() {
    if (!loaded || !IsLocal() || !cardEff) return;
    const QColor col = GetHandCardColor();
    // Black means no highlight, so the effect item is left as it is.
    if (col == QColor(Qt::black)) return;
    cardEff->setProperty("tint", col);
    cardEff->setVisible(true);
}

}  // namespace cardroom
