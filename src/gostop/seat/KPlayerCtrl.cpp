/*
 * Shows one seat of the table and passes its player's choices to the server. Awake binds the scene
 * items by names built from the seat index, and later calls only change those items. Hand cards
 * live in fixed slots that are shown, hidden and renumbered, while captured cards are objects
 * parented to the pile roots. A turn may have to wait for the table to come to rest, so
 * RequestTurn records it and Update applies it later. A press or an expired timer then ends in
 * PressSelect, which hides the card and sends the choice.
 */
#include "gostop/seat/KPlayerCtrl.h"

#include "gostop/cards/KCardCtrl.h"
#include "gostop/cards/KDecCtrl.h"
#include "gostop/rules/MatgoCard.h"
#include "gostop/table/KTablePostions.h"
#include "gostop/table/TableViews.h"
#include "poker/timer/BaTimer.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/records/Fields.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>
#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcTable)

namespace cardroom {

namespace {

// An empty URL stands for an absent pack or sprite, which ClearMark tests for before it touches a
// picture.
QUrl Sprite(const QString& pack, const QString& name) {
    if (const ResourcePack* p = ResourcePackManager::Instance().GetByName(pack))
        if (auto e = p->GetByNameSprite(name)) return e->url;
    return {};
}

// The index comes from messages, so it is checked against the pack's size before the lookup.
QUrl Sprite(const QString& pack, int index) {
    if (const ResourcePack* p = ResourcePackManager::Instance().GetByName(pack))
        if (index >= 0 && index < p->GetCountSprite())
            if (auto e = p->GetByHandleSprite(index)) return e->url;
    return {};
}

// Accepts null, so optional scene items can be passed without a test at each call.
void Show(QQuickItem* item, bool shown) {
    if (item) item->setVisible(shown);
}

void SetText(QQuickItem* item, const QString& text) {
    if (item) item->setProperty("text", text);
}

}  // namespace

// The index must already be set here, because it is part of the item names: for seat 1 the pi rows
// are "PiRoot/1_1", "PiRoot/2_1" and "PiRoot/3_1".
void KPlayerCtrl::Awake() {
    const QString n = QString::number(index);
    myRoot = Require(u"MyRoot");
    광Root = Require(QStringLiteral("KwangRoot") + n);
    열끗Root = Require(QStringLiteral("10Root") + n);
    띠Root = Require(QStringLiteral("5Root") + n);
    for (int r = 0; r < 3; ++r) 피Root[std::size_t(r)] = Require(QStringLiteral("PiRoot/%1_%2").arg(r + 1).arg(n));
    광Pos = Require(QStringLiteral("KwangPos") + n);
    열끗Pos = Require(QStringLiteral("10Pos") + n);
    띠Pos = Require(QStringLiteral("5Pos") + n);
    피Pos = Require(QStringLiteral("PiPos") + n);
    moneyEffect = Require(u"MoneyEffect");
    info = Require(u"Info");
    avatar = Require(u"Info/Avatar");
    nickName = Require(u"Info/TextName");
    money = Require(u"Info/TextMoney");
    timer = Require<BaTimer>(u"Info/Timer");
    firstMark = Require(u"Info/Mark/선");
    piBakMark = Require(u"Info/Mark/피박");
    kwangBakMark = Require(u"Info/Mark/광박");
    mungBakMark = Require(u"Info/Mark/멍박");
    buckMark = Require(u"Info/Mark/뻑");
    shakeMark = Require(u"Info/Mark/흔들기");
    goMark = Require(u"Info/Mark/고");
    scoreText = Require(u"Info/Mark/Score/Text");
    chatMalpoong = Require(u"Info/Chat");
    selector = Require(u"Info/Select");
    // Looked up with Child instead of Require, as is the move button; the uses of both tolerate
    // null.
    exitMark = Child(u"Info/Exit");
    gukjinMoveButton = Child(u"ButtonGukjinMove");
    Show(gukjinMoveButton, false);
    // In network play the other player's hand shows backs only, with nothing to
    // press; its slots keep "Mark", so that a floor hit stops its turn ring.
    if (!ProjectInfo::Instance().directGame && index != 0)
        for (KCardCtrl* slot : HandSlots()) delete slot->Child(u"Button");
    ClearMark();
}

void KPlayerCtrl::Update(double dt) {
    if (!chatText.isEmpty()) {
        chatTimer += dt;
        if (chatTimer >= kChatSeconds) {
            chatText.clear();
            Show(chatMalpoong, false);
        }
    }
    // Retried on each update until the table rests; ApplyTurn clears the flag, so a request is
    // carried out once.
    if (turnPending_ && GostopTableAtRest()) ApplyTurn();
    // Only a prompted seat plays by timeout. PressSelect(-1) picks a card and clears selecting_,
    // which keeps this from firing again on the next update.
    if (selecting_ && timer && timer->IsDone()) {
        PressSelect(-1);
        timer->StopTimer();
    }
}

void KPlayerCtrl::SetExitMark(bool exit) {
    Show(exitMark, exit);
}

void KPlayerCtrl::AddPlayer(const QString& name, int avata, qint64 m) {
    Show(info, true);
    SetText(nickName, name);
    if (avatar) avatar->setProperty("source", Sprite(QStringLiteral("Avata"), avata));
    SetMoney(m, false);
}

// Hides the info panel only; hand, piles and marks stay until GameReset.
void KPlayerCtrl::DeletePlayer() {
    Show(info, false);
}

void KPlayerCtrl::SetMoney(qint64 m, bool effect) {
    moneyAmount = m;
    SetText(money, MyInfo::GetMoneyString(double(m)));
    if (effect) Show(moneyEffect, true);
}

void KPlayerCtrl::SetFirstMark(bool a) {
    Show(firstMark, a);
}

void KPlayerCtrl::SetChatText(const QString& chat) {
    chatText = chat;
    Show(chatMalpoong, true);
    if (chatMalpoong) SetText(chatMalpoong->findChild<QQuickItem*>(QStringLiteral("Text")), chat);
    // Counting starts over, so a message that replaces another stays up for the full kChatSeconds.
    chatTimer = 0;
}

void KPlayerCtrl::SetMarkSprite(QQuickItem* mark, const QString& name) {
    if (!mark) return;
    mark->setProperty("source", Sprite(QStringLiteral("Mark"), name));
    // Undoes the half opacity that ClearMark gives to marks not yet earned.
    mark->setOpacity(1);
}

void KPlayerCtrl::SetScore(const Matgo::S_PT_MATGO_SCORE_INFO& s) {
    // A seat whose pi were taken can fall back to no points: the text goes with them.
    SetText(scoreText, s.score > 0 ? QString::number(s.score) + QStringLiteral("점") : QString());
    SetBuckCount(s.buckCount);
    SetShakeCount(s.shakeCount);
    SetGoCount(s.goCount);
    // These three are rebuilt from the flags each time and so can go out again during a game,
    // unlike the buck, shake and go marks, which stay lit until ClearMark.
    Show(piBakMark, false);
    Show(kwangBakMark, false);
    Show(mungBakMark, false);
    if (s.멍박 == 1) Show(mungBakMark, true);
    if (s.광박 == 1) Show(kwangBakMark, true);
    if (s.피박 == 1) Show(piBakMark, true);
    qCDebug(lcTable).noquote() << "GOCOUNT:" << index << s.goCount;
    // Once the seat has called go, the gukjin card can no longer be offered for a move, so both
    // the permission and a button already on show are withdrawn.
    if (s.goCount > 0) {
        gukjinMoveEnable = false;
        Show(gukjinMoveButton, false);
    }
}

void KPlayerCtrl::SetBuckCount(int buckCount) {
    if (buckCount == 1)
        SetMarkSprite(buckMark, QStringLiteral("똥1"));
    else if (buckCount >= 2)
        SetMarkSprite(buckMark, QStringLiteral("똥2"));
}

void KPlayerCtrl::SetShakeCount(int shakeCount) {
    // The pictures end at 3, so a count of 4 still shows "흔들기3".
    if (shakeCount >= 1) SetMarkSprite(shakeMark, QStringLiteral("흔들기%1").arg(std::min(shakeCount, 3)));
}

void KPlayerCtrl::SetGoCount(int goCount) {
    if (goCount >= 1 && goCount <= 6) SetMarkSprite(goMark, QStringLiteral("%1고").arg(goCount));
}

void KPlayerCtrl::ClearMark() {
    SetText(scoreText, QString());
    // Back to the first picture of each, dimmed: a new game has earned none of
    // them. Before the pack is filled the scene's own pictures stay.
    const std::pair<QQuickItem*, const char16_t*> first[] = {
        {buckMark, u"똥1"}, {shakeMark, u"흔들기1"}, {goMark, u"1고"}};
    for (const auto& [m, name] : first) {
        if (!m) continue;
        if (const QUrl url = Sprite(QStringLiteral("Mark"), QString::fromUtf16(name)); !url.isEmpty())
            m->setProperty("source", url);
        m->setOpacity(0.5);
    }
    Show(piBakMark, false);
    Show(kwangBakMark, false);
    Show(mungBakMark, false);
    Show(firstMark, false);
}

void KPlayerCtrl::GameReset() {
    ClearMark();
    // Gathered in a separate list first, since each delete takes the item out of its parent's
    // children.
    QList<QQuickItem*> doomed;
    for (QQuickItem* r :
         {광Root.data(), 열끗Root.data(), 띠Root.data(), 피Root[0].data(), 피Root[1].data(), 피Root[2].data()})
        if (r) doomed += r->childItems();
    for (QQuickItem* k : doomed) delete k;
    // Slots belong to the scene and are reused by the next deal, so they are hidden where captured
    // cards are deleted.
    for (KCardCtrl* slot : HandSlots()) slot->setVisible(false);
    MyPaeSelectActive(false);
    // Otherwise Update could start a turn of the finished game as soon as the table rests.
    turnPending_ = false;
    gukjinMoveEnable = false;
    Show(gukjinMoveButton, false);
}

// The order is the child order, which SortMyPae rewrites. Hidden slots are included and keep the
// number they last held, so callers that want the current hand must also test visibility.
QList<KCardCtrl*> KPlayerCtrl::HandSlots() const {
    QList<KCardCtrl*> out;
    if (myRoot)
        for (QQuickItem* k : myRoot->childItems())
            if (auto* c = qobject_cast<KCardCtrl*>(k)) out.append(c);
    return out;
}

QList<int> KPlayerCtrl::HandCards() const {
    QList<int> out;
    for (KCardCtrl* s : HandSlots())
        if (s->isVisible()) out.append(s->cardNum);
    return out;
}

// Gives a slot its card and makes it visible. The button stays off until MyPaeSelectActive(true).
// The click action holds its own copy of n, so a slot that gets another number has to come through
// here again, or a press would play the old card.
void KPlayerCtrl::FillSlot(KCardCtrl* slot, int n) {
    slot->SetCardNum(n);
    slot->setVisible(true);
    if (QQuickItem* b = slot->Child(u"Button")) b->setEnabled(false);
    slot->clickAction = [self = QPointer<KPlayerCtrl>(this), n] {
        if (self) self->PressSelect(n);
    };
}

// Takes over the card object: its number is read, the object is deleted and a slot stands in for
// it. The slot is found by name from the count, so with three cards shown the next is "4"; this
// relies on the shown slots being filled from "1" without gaps. A slot without a Button shows a
// back and is given no number.
void KPlayerCtrl::InsertAddMyPae(KCardCtrl* card) {
    if (!card || !myRoot) return;
    const int n = card->cardNum;
    delete card;
    auto* slot = qobject_cast<KCardCtrl*>(
        myRoot->findChild<QQuickItem*>(QString::number(GetMyPaeCount() + 1), Qt::FindDirectChildrenOnly));
    if (!slot) return;
    if (slot->Child(u"Button")) {
        FillSlot(slot, n);
        Show(slot->Child(u"Mark"), false);
    } else {
        slot->setVisible(true);
    }
    KTablePostions::Relayout(myRoot);
}

// Consumes the card object like InsertAddMyPae, but searches for the first hidden slot in child
// order, so it also works after cards have left the middle of the hand or the slots were sorted.
void KPlayerCtrl::AddMyPae(KCardCtrl* card) {
    if (!card) return;
    const int n = card->cardNum;
    delete card;
    for (KCardCtrl* slot : HandSlots()) {
        if (slot->isVisible()) continue;
        if (slot->Child(u"Button")) FillSlot(slot, n);
        break;
    }
    KTablePostions::Relayout(myRoot);
}

// Puts the placeholder pair into the slots of card1 and card2: with bomb 50 they become 50 and 51.
// The third argument is used as a floor slot index, where the burst is played. If either card is
// not found, the method ends there without the burst.
void KPlayerCtrl::AddBombCard(int card1, int card2, int card3, int bomb) {
    const QList<KCardCtrl*> handSlots = HandSlots();
    // Visibility is ignored on purpose of the lookup: a slot hidden earlier still carries its
    // number, and FillSlot shows it again.
    auto find = [&](int c) -> KCardCtrl* {
        for (KCardCtrl* s : handSlots)
            if (s->cardNum == c) return s;
        return nullptr;
    };
    KCardCtrl* first = find(card1);
    if (!first) return;
    if (first->Child(u"Button")) FillSlot(first, bomb);
    KCardCtrl* second = find(card2);
    if (!second) return;
    if (second->Child(u"Button")) FillSlot(second, bomb + 1);
    KTablePostions::Relayout(myRoot);
    if (KTablePostions* l = KTablePostions::Instance(); l && l->Floor(card3)) {
        // The burst is the layout's effect at that floor slot; any card object can place it.
        if (KCardCtrl* any = first) any->EffectBomb(card3);
    }
}

// Hides the first shown slot whatever its number, which is enough for a hand of backs.
void KPlayerCtrl::RemoveMyPae() {
    for (KCardCtrl* s : HandSlots()) {
        if (!s->isVisible()) continue;
        s->setVisible(false);
        break;
    }
    KTablePostions::Relayout(myRoot);
}

void KPlayerCtrl::RemoveMyPae(int cardnum) {
    for (KCardCtrl* s : HandSlots())
        if (s->isVisible() && s->cardNum == cardnum) s->setVisible(false);
    KTablePostions::Relayout(myRoot);
}

// Orders the shown slots by card number while hidden ones keep their places: 7, hidden, 3, 50
// becomes 3, hidden, 7, 50. Placeholders start at 50 and therefore end up behind the real cards.
void KPlayerCtrl::SortMyPae() {
    QList<KCardCtrl*> handSlots = HandSlots();
    QList<KCardCtrl*> shown;
    for (KCardCtrl* s : handSlots)
        if (s->isVisible()) shown.append(s);
    std::stable_sort(shown.begin(), shown.end(), [](KCardCtrl* a, KCardCtrl* b) { return a->cardNum < b->cardNum; });
    // The shown handSlots take the places of the shown handSlots in ascending order.
    int k = 0;
    for (KCardCtrl*& s : handSlots)
        if (s->isVisible()) s = shown[k++];
    // Restacking siblings changes the parent's child order, and that is what makes the sort
    // visible to HandSlots, HandCards and the timeout choice in PressSelect.
    for (int i = 1; i < handSlots.size(); ++i) handSlots[i]->stackAfter(handSlots[i - 1]);
    KTablePostions::Relayout(myRoot);
}

// Keeps the buttons, the selector and selecting_ in step. The flag also arms the timeout in
// Update, so switching buttons alone would leave a prompted seat without its automatic play.
void KPlayerCtrl::MyPaeSelectActive(bool a) {
    for (KCardCtrl* s : HandSlots())
        if (QQuickItem* b = s->Child(u"Button")) b->setEnabled(a);
    selecting_ = a;
    Show(selector, a);
}

void KPlayerCtrl::SetCardMark(const QString& cardnum, const QString& mark) {
    // Each card closed by a comma, its mark at the same place in `mark`.
    const Fields cards(ClosedRecords(cardnum, u','));
    const Fields marks(mark, u',');
    for (int k = 0; k < cards.Count(); ++k) {
        const std::optional<int> card = cards.Int(k), cardMark = marks.Int(k);
        // A pair with an unreadable or absent half is skipped and the rest still apply.
        if (!card || !cardMark) continue;
        const int c = *card, m = *cardMark;
        for (KCardCtrl* s : HandSlots()) {
            QQuickItem* markItem = s->Child(u"Mark");
            if (!markItem) break;
            if (!s->isVisible() || s->cardNum != c) continue;
            // Mark 0 removes the picture; other marks count from 1 while sprites count from 0, so
            // mark 3 shows sprite 2.
            if (m == 0) {
                markItem->setVisible(false);
            } else {
                markItem->setProperty("source", Sprite(QStringLiteral("CardMark"), m - 1));
                markItem->setVisible(true);
            }
            break;
        }
    }
}

void KPlayerCtrl::AllOffCardMark() {
    turnPending_ = false;  // the turn was played
    for (KCardCtrl* s : HandSlots()) {
        QQuickItem* m = s->Child(u"Mark");
        // Leaves before the timer is stopped, which is why a slot has to keep its "Mark" even in a
        // hand that cannot be pressed.
        if (!m) return;
        m->setVisible(false);
    }
    if (timer) timer->StopTimer();
}

int KPlayerCtrl::GetMyPaeCount() const {
    int n = 0;
    for (KCardCtrl* s : HandSlots())
        if (s->isVisible()) ++n;
    return n;
}

// Applies the turn at once on a resting table and otherwise leaves it to Update. A second request
// made while one waits replaces its select value.
void KPlayerCtrl::RequestTurn(bool select) {
    turnPending_ = true;
    selectPending_ = select;
    if (GostopTableAtRest()) ApplyTurn();
}

void KPlayerCtrl::ApplyTurn() {
    // Copied before both flags are cleared, so the request is used up before any of its effects
    // run.
    const bool select = selectPending_;
    turnPending_ = selectPending_ = false;
    if (select) {
        WithView<KSoundMgr>([](KSoundMgr& s) { s.SoundOutput2(3); });
        MyPaeSelectActive(true);
        WindowOpenGukjinMoveButton();
    }
    SetTimer(true);
}

void KPlayerCtrl::SetTimer(bool v) {
    // Cleared ahead of the timer test, so that stopping also cancels a turn still waiting for the
    // table, even in a seat without a timer.
    if (!v) turnPending_ = false;
    if (!timer) return;
    if (v)
        timer->StartTimer(0);
    else
        timer->StopTimer();
}

// Plays a card for the seat, from a slot's click or, with -1, from the timeout in Update. The slot
// is hidden right away, without waiting for the server's answer.
void KPlayerCtrl::PressSelect(int cardnum) {
    // Input goes off first, so a second press cannot send another card for the same turn.
    MyPaeSelectActive(false);
    Show(gukjinMoveButton, false);
    if (cardnum == -1) {
        // The first shown card in child order is taken, the lowest number if the hand was just
        // sorted. An empty hand sends nothing.
        const QList<int> hand = HandCards();
        if (hand.isEmpty()) return;
        cardnum = hand.first();
    }
    // One slot leaves: a second bomb in one game hands out the same dummy numbers again.
    for (KCardCtrl* s : HandSlots()) {
        if (!s->isVisible() || s->cardNum != cardnum) continue;
        s->setVisible(false);
        break;
    }
    KTablePostions::Relayout(myRoot);
    if (KTablePostions* l = KTablePostions::Instance())
        l->Send(writeProtocol.WRITE_PT_MATGO_SELECT_MYPAE_RET(index, cardnum));
    qCDebug(lcTable).noquote() << "PressSelect:" << cardnum;
}

void KPlayerCtrl::HitFloorCard(int cardnum, int floorindex) {
    KTablePostions* l = KTablePostions::Instance();
    // Tested before the card is created, so no card object is left without a floor slot to fly to.
    if (!l || !l->Floor(floorindex)) return;
    KCardCtrl* card = l->CreateCard(QString::number(cardnum));
    if (!card) return;
    card->setVisible(true);
    card->SetCardNum(cardnum);
    card->StartRoutine(card->UserFloorHit(index, floorindex));
}

// Moves the top card of the deck to this seat, then lets a hand slot take over its number. The
// steps after the wait depend on the flight being over, because AddMyPae deletes the flying card.
Routine KPlayerCtrl::DecToPlayer(int cardnum) {
    QPointer<KCardCtrl> card = KDecCtrl::Instance() ? KDecCtrl::Instance()->PopDecCard() : nullptr;
    if (!card) {
        qCWarning(lcTable) << "DECTOPLAYER on an empty deck";
        co_return;
    }
    card->setVisible(true);
    card->SetCardNum(cardnum);
    co_await card->DecToPlayer(index);
    // The card may have been destroyed during the wait; the QPointer is then null and there is
    // nothing left to add.
    if (!card) co_return;
    AddMyPae(card);
    SortMyPae();
}

// Chooses the parent for the next captured card. Pi fill rows of kPiRowLength: with 8 in the first
// row and 3 in the second, the second is returned. The last row has no limit.
QQuickItem* KPlayerCtrl::EatRoot(int pae) const {
    switch (pae) {
        case 광:
            return 광Root;
        case 열끗:
            return 열끗Root;
        case 띠:
            return 띠Root;
        default:
            break;
    }
    // The second row is tested first, so while it is full new pi go to the third, even if the
    // first has lost a card.
    if (Shown(피Root[1]).size() >= kPiRowLength) return 피Root[2];
    if (Shown(피Root[0]).size() >= kPiRowLength) return 피Root[1];
    return 피Root[0];
}

QQuickItem* KPlayerCtrl::EatPositionItem(int pae) const {
    switch (pae) {
        case 광:
            return 광Pos;
        case 열끗:
            return 열끗Pos;
        case 띠:
            return 띠Pos;
        default:
            return 피Pos;
    }
}

QPointF KPlayerCtrl::EatPosition(int pae) const {
    KTablePostions* l = KTablePostions::Instance();
    return l ? l->AnchorPos(EatPositionItem(pae)) : QPointF();
}

// Attaches a hidden count label to a captured card, from countPref1 for a card with a pi value and
// from countPref0 for the others. UpdateEatCount later decides which card shows its label.
void KPlayerCtrl::EatCard(KCardCtrl* card) {
    if (!card) return;
    QQmlComponent* tmpl = card->Is피() > 0 ? countPref1 : countPref0;
    if (!tmpl) return;
    // A pi taken from the other seat still carries the count it showed there.
    while (QQuickItem* old = card->Child(u"Panel")) delete old;
    if (QQuickItem* label = Instantiate(tmpl, card)) {
        // ShowLabel, UpdateEatCount and the loop above find the label by this name.
        label->setObjectName(QStringLiteral("Panel"));
        // Places the label's centre 18 right of and 36 above the card's centre. For a card of 60 x
        // 90 and a label of 20 x 10 the centre is (48, 9) and the position (38, 4).
        label->setPosition(QPointF(card->width() / 2 + 18, card->height() / 2 - 36) -
                           QPointF(label->width() / 2, label->height() / 2));
        label->setScale(2);
        label->setVisible(false);
    }
}

QList<KCardCtrl*> KPlayerCtrl::Shown(const QQuickItem* root) {
    QList<KCardCtrl*> out;
    if (root)
        for (QQuickItem* k : root->childItems())
            if (auto* c = qobject_cast<KCardCtrl*>(k); c && c->isVisible()) out.append(c);
    return out;
}

// The last card in child order, which lies on top of its siblings when their z is equal, so a
// label on it is not covered.
KCardCtrl* KPlayerCtrl::LastChild(const QQuickItem* root) {
    if (!root) return nullptr;
    const QList<QQuickItem*> kids = root->childItems();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* c = qobject_cast<KCardCtrl*>(*it)) return c;
    return nullptr;
}

QList<KCardCtrl*> KPlayerCtrl::GetEatList(int eat) const {
    switch (eat) {
        case 광:
            return Shown(광Root);
        case 열끗:
            return Shown(열끗Root);
        case 띠:
            return Shown(띠Root);
        case 피:
            return Shown(피Root[0]) + Shown(피Root[1]) + Shown(피Root[2]);
        // Any other pile number yields the shown hand, not an empty list.
        default:
            return Shown(myRoot);
    }
}

KCardCtrl* KPlayerCtrl::FindEatPae(int cardnum, int eat) const {
    for (KCardCtrl* c : GetEatList(eat))
        if (c->cardNum == cardnum) return c;
    return nullptr;
}

// Unlike FindEatPae this also finds the card while it is hidden, because it walks the children
// directly. Piles other than 열끗 and 피 give null.
KCardCtrl* KPlayerCtrl::GetGukjinCard(int pae) const {
    QList<QQuickItem*> kids;
    if (pae == 열끗 && 열끗Root) kids = 열끗Root->childItems();
    if (pae == 피)
        for (const auto& row : 피Root)
            if (row) kids += row->childItems();
    for (QQuickItem* k : kids)
        if (auto* c = qobject_cast<KCardCtrl*>(k); c && c->cardNum == 32) return c;
    return nullptr;
}

void KPlayerCtrl::SteelFromPlayer(KCardCtrl* card) {
    if (!card) return;
    card->StartRoutine(card->SteelFromPlayer(index));
    // Replaces the label made for the other seat with a hidden one from this seat's templates.
    EatCard(card);
}

std::tuple<int, int, int> KPlayerCtrl::GetPiCount(int off) const {
    // A row outside 0..2 or one without a root counts as empty.
    if (off < 0 || off > 2 || !피Root[std::size_t(off)]) return {0, 0, 0};
    const QList<KCardCtrl*> shown = Shown(피Root[std::size_t(off)]);
    int value = 0;
    // The gukjin card lies among the pi only when it counts as one pi.
    for (KCardCtrl* c : shown) value += Matgo::PiValue(c->cardNum, true);
    return {int(shown.size()), value, int(피Root[std::size_t(off)]->childItems().size())};
}

void KPlayerCtrl::ShowLabel(KCardCtrl* card, const QString& text) {
    if (!card) return;
    QQuickItem* panel = card->Child(u"Panel");
    if (!panel) return;
    panel->setVisible(true);
    const QList<QQuickItem*> kids = panel->childItems();
    // The text goes to the panel's first child, so the label templates must keep their text item
    // in front.
    if (!kids.isEmpty()) kids.first()->setProperty("text", text);
}

// Puts one label on each pile that has cards. The pi label sums all rows but sits on the last
// occupied one: 8 cards in the first row and 2 in the second, one of them worth 2 and the rest 1,
// show 10/11 on the second row.
void KPlayerCtrl::UpdateEatCount() {
    // The last card of a pile changes as cards come and go, so the old labels are hidden before
    // new ones are chosen.
    for (int pae = 광; pae <= 피; ++pae)
        for (KCardCtrl* c : GetEatList(pae)) Show(c->Child(u"Panel"), false);
    for (QQuickItem* root : {광Root.data(), 열끗Root.data(), 띠Root.data()}) {
        const qsizetype c = Shown(root).size();
        if (c >= 1) ShowLabel(LastChild(root), QString::number(c));
    }
    int rows = 0;
    // Searched from the end, so an empty row in between does not cut off the rows after it.
    for (int r = 2; r >= 0; --r)
        if (!Shown(피Root[std::size_t(r)]).isEmpty()) {
            rows = r + 1;
            break;
        }
    if (rows == 0) return;
    int count = 0, value = 0;
    for (int r = 0; r < rows; ++r) {
        const auto [shown, v, all] = GetPiCount(r);
        Q_UNUSED(all);
        count += shown;
        value += v;
    }
    ShowLabel(LastChild(피Root[std::size_t(rows - 1)]),
              QStringLiteral("%1/<color=#ff0000>%2</color>").arg(count).arg(value));
}

// Hands over the complete list of captured cards each time, so the mission view needs no record of
// single captures.
void KPlayerCtrl::UpdateMission() {
    QList<int> cards;
    for (int pae = 광; pae <= 피; ++pae)
        for (KCardCtrl* c : GetEatList(pae)) cards.append(c->cardNum);
    WithView<KMission>([&](KMission& m) { m.SetEatMark(index, cards); });
}

// Writes the piles in the order 광, 열끗, 띠, 피, each card closed by a comma and each pile by a caret,
// empty piles included: cards 0, none, 5, and 2 with 3 give "0,^^5,^2,3,^".
QString KPlayerCtrl::GetEatString() const {
    QString out;
    for (int pae = 광; pae <= 피; ++pae) {
        for (KCardCtrl* c : GetEatList(pae)) out += QString::number(c->cardNum) + u',';
        out += u'^';
    }
    return out;
}

void KPlayerCtrl::WindowOpenGukjinMoveButton() {
    if (gukjinMoveEnable && gukjinMoveButton) gukjinMoveButton->setVisible(true);
}

void KPlayerCtrl::PressGukjinPanelOpen() {
    if (gukjinMoveButton) Show(gukjinMoveButton->findChild<QQuickItem*>(QStringLiteral("Panel")), true);
}

void KPlayerCtrl::PressGukjinPanelClose() {
    if (gukjinMoveButton) Show(gukjinMoveButton->findChild<QQuickItem*>(QStringLiteral("Panel")), false);
}

// Asks the server to count card 32 as pi (n is 1) or as 열끗 again (n is 0). Nothing is moved here;
// only the request is sent and the button closed.
void KPlayerCtrl::PressGukjinMove(int n) {
    int source = 0, target = 0;
    QString text;
    // The card must be shown in the pile it would leave. If it is not, or n is another number,
    // nothing is sent and the panel stays as it is.
    if (n == 1 && FindEatPae(32, 열끗)) {
        source = 열끗;
        target = 피;
        text = QStringLiteral("PressGukjinMoveButton열끗->피:");
    } else if (n == 0 && FindEatPae(32, 피)) {
        source = 피;
        target = 열끗;
        text = QStringLiteral("PressGukjinMoveButton피->열끗:");
    } else {
        return;
    }
    if (KTablePostions* l = KTablePostions::Instance())
        l->Send(writeProtocol.WRITE_PT_MATGO_GUKJIN_MOVE(index, source, target, 0));
    PressGukjinPanelClose();
    Show(gukjinMoveButton, false);
    qCDebug(lcTable).noquote() << text << index;
}

}  // namespace cardroom
