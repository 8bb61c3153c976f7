// What the seat shows while a hand is played: the action balloon, blinds and
// dealer mark, the bet chips and their way to the pot, the turn highlight,
// the hand name and the end-of-hand displays.
#include "engine/ItemPath.h"
#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"
#include "poker/cards/CardSprites.h"
#include "poker/cards/LnCardCtrl.h"
#include "poker/chips/BaBaloonPack.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/PlayerChipRoot.h"
#include "poker/seat/PlayerCtrl.h"
#include "shell/log/WWWLocated.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cardroom {

namespace {
// Drives the seat's displays through a hand, from GameReset through blinds and actions to the
// winner effect. An action enters at SetBaloon, which updates the bet state and passes a positive
// amount to PutChip; that fills the stacks one after another, and ChipsToDealer sends them to the
// pot. RoundReset starts again at the first stack, while `bettingMoney` runs on until GameReset. A
// hand name is stored by SetPreTrace and drawn later by SetTrace. Timed displays are routines of
// the seat, so GameReset, which stops them, must also undo what they would have ended.
constexpr float kChipPush = 0.25f;
constexpr float kGrowth = 0.04f;
constexpr float kGrowSpeed = 2;  // the turn highlight grows in 0.5 s
constexpr float kPotDrop = 0.4f;
constexpr float kWinFxScale = 4;
constexpr float kWinFxReach = 5;
constexpr double kWinFxSeconds = 3;
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow = QColor::fromRgbF(1, 235 / 255.0f, 4 / 255.0f, 1);
const QColor kEarnColor = QColor::fromRgbF(1, 0.1f, 0.1f, 1);
const QColor kBigBlind(0x98, 0x84, 0xFF);
const QColor kSmallBlind(0xFF, 0x8E, 0x3E);

struct HandWord {
    const char16_t* korean;
    const char16_t* english;
    QColor color;
};
// In the order in which the translation tries them.
const HandWord kHandWords[] = {
    {u"탑", u"High C", kBlack},        {u"원페어", u"One P", kBlack},        {u"투페어", u"Two P", kBlack},
    {u"트리플", u"Three K", kGreen},   {u"스트레이트", u"Straight", kGreen}, {u"풀하우스", u"Full H", kBlue},
    {u"포카드", u"Four K", kRed},      {u"플러쉬", u"Flush", kBlue},         {u"스티플", u"S Flush", kYellow},
    {u"로티플", u"RS Flush", kYellow},
};

bool Has(const QString& text, const char16_t* word) {
    return text.contains(QString::fromUtf16(word));
}
}  // namespace

// A positive `allin` overrides the action code: code 4 with `allin` 0 gives RAISE and sprite 4,
// but with `allin` 1 it gives ALLIN and sprite 10. A negative `allin`, or a code outside the four
// cases such as 8 for the small blind, gives no sound and no words and keeps the code as the
// sprite.
BaloonLook BaloonFor(int attr, int allin) {
    if (allin > 0)
        return {{QStringLiteral("mm_allin"), QStringLiteral("allin_back")},
                QStringLiteral("ALLIN"),
                int(RaceAttrib::_allin),
                QStringLiteral("올인")};
    if (allin == 0) {
        switch (RaceAttrib(attr)) {
            case RaceAttrib::_check:
                return {{QStringLiteral("mm_check")}, QStringLiteral("CHECK"), attr, QStringLiteral("체크"), true};
            case RaceAttrib::_half:
                return {{QStringLiteral("mm_half")}, QStringLiteral("RAISE"), attr, QStringLiteral("레이즈")};
            case RaceAttrib::_call:
                return {{QStringLiteral("mm_call")}, QStringLiteral("CALL"), attr, QStringLiteral("콜")};
            case RaceAttrib::_die:
                return {{QStringLiteral("mm_die")}, QStringLiteral("FOLD"), attr, QStringLiteral("다이"), true};
            default:
                break;
        }
    }
    return {{}, QString(), attr, QString()};
}

// Each word is replaced in the received text, not in the previous candidate, so replacements don't
// add up. In English, "스트레이트 플러쉬" first gives "Straight 플러쉬", then "스트레이트 Flush" in blue, which is
// returned. A text without a known word comes back unchanged in black.
TraceShown TranslateTrace(const QString& trace, const QString& language) {
    TraceShown shown{trace, kBlack};
    if (language == QStringLiteral("kor")) return shown;
    for (const HandWord& w : kHandWords) {
        const QString word = QString::fromUtf16(w.korean);
        if (!trace.contains(word)) continue;
        shown.text = QString(trace).replace(word, QString::fromUtf16(w.english));
        shown.color = w.color;
    }
    return shown;
}

// Works on the Korean text whatever the language, while TranslateTrace answers black for Korean.
// The order of the tests settles mixed names: 포카드 with 풀하우스 is red, 포카드 with 플러쉬 is blue.
QColor TraceCategoryColor(const QString& t) {
    if (Has(t, u"스티플") || Has(t, u"로티플")) return kYellow;
    const bool four = Has(t, u"포카드"), flush = Has(t, u"플러쉬"), full = Has(t, u"풀하우스");
    if (four && !flush) return kRed;
    if (flush || (full && !four)) return kBlue;
    if ((Has(t, u"트리플") || Has(t, u"스트레이트")) && !full && !four && !flush) return kGreen;
    return kBlack;
}

// The categories are listed strongest first and the search stops at the first hit. Rank labels are
// then matched anywhere in the text, each counted once however often it appears: "원페어 K" gives 20
// + 12 = 32, and so does "원페어 K K".
int TraceDegree(const QString& t) {
    static const std::pair<const char16_t*, int> categories[] = {
        {u"로티플", 180},    {u"스티플", 160}, {u"플러쉬", 140}, {u"포카드", 120}, {u"풀하우스", 100},
        {u"스트레이트", 80}, {u"트리플", 60},  {u"투페어", 40},  {u"원페어", 20},
    };
    static const std::pair<const char*, int> ranks[] = {
        {"2", 1}, {"3", 2},  {"4", 3},  {"5", 4},  {"6", 5},  {"7", 6},  {"8", 7},
        {"9", 8}, {"10", 9}, {"J", 10}, {"Q", 11}, {"K", 12}, {"A", 13},
    };
    int points = 0;
    for (const auto& [word, p] : categories) {
        if (Has(t, word)) {
            points = p;
            break;
        }
    }
    for (const auto& [label, p] : ranks)
        if (t.contains(QLatin1String(label))) points += p;
    return points;
}

void PlayerCtrl::GameReset(bool initdie) {
    if (!loadDone) return;
    // Comes first, so that no routine can change a display again after it has been reset below.
    StopAllRoutines();
    cards.StopRoutines();
    // The growth routine has just been stopped, so its id must not be kept for a later
    // StopRoutine.
    grow_ = 0;
    SetShown(betImg, false);
    SetShown(cardBackObj, false);
    SetShown(cardOpenObj, false);
    SetShown(betMoney, false);
    SetShown(bossImg, false);
    SetShown(blindImg, false);
    CloseEarnMoney();
    // The timed displays that the stopped routines would have ended.
    if (fxRoot)
        for (QQuickItem* fx : fxRoot->childItems()) fx->setVisible(false);
    SetShown(panEventText, false);
    // A valid `keptColor` means IEarnMoneyOutput was stopped while the money text showed the
    // winnings. The colour and the amount are put back here, and writing an invalid QVariant
    // removes the marker.
    if (moneyText && moneyText->property("keptColor").isValid()) {
        moneyText->setProperty("color", moneyText->property("keptColor"));
        moneyText->setProperty("keptColor", QVariant());
        ShowMoneyText(money);
    }
    // The routines that delete these effects after 3 s were stopped above. An effect already gone
    // reads as null.
    for (const auto& fx : winFx_) delete fx.data();
    winFx_.clear();

    SetTint(avataImg, Qt::white);
    SetTint(cardBackObj, Qt::white);
    for (const auto& c : cards.openCardCtrl)
        if (c) c->SetColor(Qt::white);
    for (const auto& c : cards.cardCtrl) {
        if (!c) continue;
        c->SetColor(Qt::white);
        c->SetShown(false);
    }
    // Without `initdie` a folded seat stays folded through the reset.
    if (initdie) cards.die = false;
    cards.preTrace.clear();
    SetShown(traceText, false);
    win = false;
    allin = false;
    cards.open = false;
    SetShown(winnerAni, false);
    SetShown(Child(u"Panel/DieViewButton"), false);
    SetText(reservedText, QString());
    SetShown(ReservedNameGroup(), false);
    ResetChip();
    cards.cardNum = {-1, -1, -1, -1};
    betting = 0;
    bettingMoney = 0;
    saveMoney = int(money);
    emit bettingChanged();
}

// Hides the bet displays but leaves the chips in the stacks. `bettingMoney` isn't touched, as it
// counts the whole hand.
void PlayerCtrl::RoundReset() {
    if (!loadDone) return;
    SetShown(betMoney, false);
    SetShown(betImg, false);
    chipSlot = 0;
    betting = 0;
    // The routine has to stop before the scale is set, or its next frame would enlarge the seat
    // again.
    if (grow_) StopRoutine(grow_);
    grow_ = 0;
    setScale(basicScale);
    emit bettingChanged();
}

// A running growth is dropped first, so a repeated true starts over from the basic scale and two
// routines never work on the scale together.
void PlayerCtrl::SetSequence(bool f) {
    if (!loadDone) return;
    if (grow_) StopRoutine(grow_);
    grow_ = 0;
    if (f)
        grow_ = StartRoutine(GrowStep());
    else
        setScale(basicScale);
}

// `t` gains 2 per second and reaches 1 after 0.5 s, taking the default scale from 1.1 to 1.14. A
// first frame of 0.1 s gives t = 0.2 and a scale of 1.108. The cap keeps a long frame from
// overshooting.
Routine PlayerCtrl::GrowStep() {
    float t = 0;
    while (true) {
        t += kGrowSpeed * float(FrameClock::Instance().DeltaTime());
        setScale(basicScale + kGrowth * std::min(t, 1.0f));
        // Tested after the scale is set, so the full size is reached before the loop ends.
        if (t >= 1) break;
        co_await NextFrame{};
    }
    // Marks the growth as finished, so SetSequence and RoundReset don't try to stop it.
    grow_ = 0;
}

QString PlayerCtrl::SetBaloon(int attr, int allinFlag, double chipmoney) {
    if (!loadDone) return {};
    const BaloonLook look = BaloonFor(attr, allinFlag);
    // An all-in is tested first, so it doesn't count as a fold even if the code says so.
    if (allinFlag > 0) {
        allin = true;
    } else if (allinFlag == 0 && attr == int(RaceAttrib::_die)) {
        cards.DieAction();
        cards.die = true;
    }
    for (const QString& clip : look.sounds) SoundOutput(clip);
    SetBaloon(look.sprite);
    // Takes the sprite, not the received code, so an all-in is stored as 10.
    betting = look.sprite;
    // The wire's amounts may be of any size; the running total stays an int.
    if (std::isfinite(chipmoney))
        bettingMoney = int(std::clamp(double(bettingMoney) + chipmoney, double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max())));
    QString amount = MyInfo::GetMoneyString(chipmoney);
    if (betImg && !betImg->childItems().isEmpty()) {
        SetText(Child(u"Panel/Bet/1"), look.word);
        SetText(Child(u"Panel/Bet/2"), look.clearsAmount ? QString() : amount);
    }
    emit bettingChanged();
    // Zero, negative and NaN amounts fail this test: no chips are put and the log line is the bare
    // word. A call of 500 returns "콜" followed by the formatted amount, a check just "체크".
    if (chipmoney > 0) {
        PutChip(chipmoney);
        return look.logWord + QLatin1Char(' ') + amount;
    }
    return look.logWord;
}

// A missing pack or sprite keeps the previous picture, but the balloon is still shown with its
// words.
void PlayerCtrl::SetBaloon(int attr) {
    if (!loadDone || !betImg) return;
    if (baloonPack)
        if (const QUrl sprite = baloonPack->Normal(attr); !sprite.isEmpty()) betImg->setProperty("source", sprite);
    betImg->setVisible(true);
}

// `attr` 1 is the big blind and 0 the small one; another value shows the mark with the look it had
// before. Switching off hides the mark and leaves the bet words alone.
void PlayerCtrl::SetBlind(bool a, int attr, double m) {
    if (!loadDone) return;
    SetShown(blindImg, a);
    if (!a) return;
    if (attr == 1) {
        SetTint(blindImg, kBigBlind);
        // If the sprite is missing, the old picture stays and the tint alone tells the blinds
        // apart.
        if (const QUrl s = PackSprite(QStringLiteral("BB"), 1); !s.isEmpty()) blindImg->setProperty("source", s);
        SetSBBB(int(RaceAttrib::_big), m);
    } else if (attr == 0) {
        SetTint(blindImg, kSmallBlind);
        if (const QUrl s = PackSprite(QStringLiteral("BB"), 0); !s.isEmpty()) blindImg->setProperty("source", s);
        SetSBBB(int(RaceAttrib::_small), m);
    }
}

// Writes the two labels and nothing more: it neither shows the balloon nor puts chips.
void PlayerCtrl::SetSBBB(int att, double chipmoney) {
    if (!loadDone || !betImg || betImg->childItems().isEmpty()) return;
    QString word;
    if (att == int(RaceAttrib::_big))
        word = QStringLiteral("BB");
    else if (att == int(RaceAttrib::_small))
        word = QStringLiteral("SB");
    else
        return;
    SetText(Child(u"Panel/Bet/1"), word);
    SetText(Child(u"Panel/Bet/2"), MyInfo::GetMoneyString(chipmoney));
}

void PlayerCtrl::SetBoss(bool a) {
    if (loadDone) SetShown(bossImg, a);
}

// The name comes from `originIndex`, not `index`: origin 2 and stack 0 give "ChipRoot2_0". Without
// a stage the node has no parent, so the caller has to take care of it.
Node3D* PlayerCtrl::CreateChipRoot(int slot) {
    if (!loadDone) return nullptr;
    auto* stage = gameSlot ? qobject_cast<Stage3D*>(gameSlot->_3dRoot.data()) : nullptr;
    auto* node = new Node3D(stage);
    node->setObjectName(QStringLiteral("ChipRoot%1_%2").arg(originIndex).arg(slot));
    if (stage) stage->addNode(node);
    return node;
}

void PlayerCtrl::PutChip(double m) {
    if (!loadDone) return;
    const int s = chipSlot;
    LnPlayerChipCtrl* stack = chipCtrl[std::size_t(s)];
    if (stack) {
        Node3D* root = CreateChipRoot(s);
        root->setWorldPosition(startChipPos[std::size_t(s)]);
        stack->SetRoot(root);
    }
    // Stops at 4, the last valid index: bets 1 to 5 of a round use stacks 0 to 4, and a sixth goes
    // to stack 4 again. It advances before the null test, so a missing stack still uses up its
    // turn.
    if (chipSlot <= 3) ++chipSlot;
    if (!stack) return;
    // Must follow SetRoot, because the routine remembers the root that the stack has when it
    // begins.
    StartRoutine(FreezeChips(stack));
    // A light push towards the middle: a full unit per chip slides a stack
    // off its spot, onto the board or the pot.
    stack->addFoward = kChipPush * Unit(startChipPos[std::size_t(chipSlot)]);
    stack->AddMoney(m);
    // Summed after AddMoney so that this bet is included. The sum also refreshes `chipMoney`,
    // which has to be current when bettingChanged is emitted below.
    SetText(Child(u"Panel/BetMoney/Text"), MyInfo::GetMoneyString(GetTotalChipMoney()));
    SetShown(betMoney, true);
    PlayPackSound(QStringLiteral("Sounds"), QStringLiteral("chip2"));
    emit bettingChanged();
}

Routine PlayerCtrl::FreezeChips(QPointer<LnPlayerChipCtrl> cctrl) {
    // The chips of this bet: once they have gone to the pot, the stack may
    // hold a later bet's chips, still falling.
    QPointer<Node3D> root = cctrl ? cctrl->GetChipRoot() : nullptr;
    co_await Seconds{kFreezeSeconds};
    // Freezes just when the stack and the root both still exist and the stack hasn't been given
    // another root during the wait.
    if (cctrl && root && cctrl->GetChipRoot() == root) cctrl->FreezeChips();
}

// Although const, it stores the sum in the mutable `chipMoney`. LastChipMoney returns that stored
// value, so it is as old as the last call of this method.
double PlayerCtrl::GetTotalChipMoney() const {
    double t = 0;
    for (const auto& s : chipCtrl)
        if (s) t += s->GetMoney();
    chipMoney = t;
    return t;
}

// `chipround` picks the pot's stack. If the pot or its anchor is missing, the chips and the total
// stay where they are.
void PlayerCtrl::ChipsToDealer(int chipround) {
    if (!loadDone || !gameSlot || !gameSlot->dealerChipRoot) return;
    LnPlayerChipCtrl* pot = gameSlot->dealerChipRoot->GetChipCtrl(0, chipround);
    Node3D* anchor = pot ? pot->Anchor() : nullptr;
    if (!anchor) return;
    // Aims 0.4 below the anchor: an anchor at height 1 gives a target at height 0.6.
    const QVector3D target = anchor->worldPosition() - QVector3D(0, kPotDrop, 0);
    for (const auto& s : chipCtrl)
        if (s) StartRoutine(s->Move(target, true));
    // The total goes with the chips: antes are swept with no round's end to hide it.
    SetShown(betMoney, false);
}

void PlayerCtrl::ResetChip() {
    for (const auto& s : chipCtrl)
        if (s) s->Clear();
}

// Hides the total and leaves the chips; emptying the stacks is ResetChip's work.
void PlayerCtrl::ClearChip() {
    if (loadDone) SetShown(betMoney, false);
}

void PlayerCtrl::ResizeChips() {
    if (!loadDone) return;
    for (const auto& s : chipCtrl)
        if (s) s->AdoptScale();
}

QVector3D PlayerCtrl::GetChipsPos() const {
    return startChipPos[0];
}

// Prepares the name without showing it. `originTrace` keeps the received text because
// TraceCategoryColor and TraceDegree search for the Korean words, which the translated text may
// have lost.
void PlayerCtrl::SetPreTrace(const QString& trace) {
    if (!loadDone) return;
    traceColor = kBlack;
    originTrace = trace;
    const TraceShown shown = TranslateTrace(trace, WWWLocated::language);
    cards.preTrace = shown.text;
    traceColor = shown.color;
}

// Also reached through the callback that the constructor gives to `cards`. SetPreTrace has to run
// first, since GameReset empties the text drawn here.
void PlayerCtrl::SetTrace() {
    if (!loadDone || !traceText) return;
    traceText->setVisible(true);
    if (QQuickItem* text = FirstChild(traceText)) SetText(text, cards.preTrace);
}

// Returns the text on screen, possibly translated, so it doesn't suit TraceDegree.
QString PlayerCtrl::GetTrace() const {
    QQuickItem* text = loadDone ? FirstChild(traceText) : nullptr;
    return text ? TextOf(text) : QString();
}

// The highlight comes first and needs neither effect pack nor stage. The `win` flag isn't set here
// but by SetResult.
void PlayerCtrl::SetWinner() {
    if (!loadDone) return;
    SetShown(winnerAni, true);
    const ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("WinFx"));
    QQmlComponent* tmpl = pack && !pack->objects.isEmpty() ? pack->GetByHandelObject(0) : nullptr;
    auto* stage = gameSlot ? qobject_cast<Stage3D*>(gameSlot->_3dRoot.data()) : nullptr;
    if (!tmpl || !stage) return;
    Node3D* fx = stage->Instantiate(tmpl, nullptr);
    if (!fx) return;
    fx->setScale({kWinFxScale, kWinFxScale, kWinFxScale});
    // Fallback for a missing anchor: the first chip spot with a zero direction, so the effect
    // stands right on it. With an unturned anchor at (1, 0, 2) it stands 5 units along z, at (1,
    // 0, 7).
    QVector3D at = startChipPos[0], forward;
    if (gameSlot->playerChipRoot)
        if (LnPlayerChipCtrl* a = gameSlot->playerChipRoot->GetChipCtrl(index, 0))
            if (Node3D* n = a->Anchor()) {
                at = n->worldPosition();
                forward = Unit(n->WorldRotation().rotatedVector({0, 0, 1}));
            }
    fx->setWorldPosition(at + kWinFxReach * forward);
    // Recorded so that GameReset or the destructor can delete the effect if the routine below is
    // stopped early.
    winFx_.append(fx);
    // The effect plays once and goes.
    StartRoutine([](QPointer<Node3D> node) -> Routine {
        // The node is a parameter, not a capture: parameters are copied into the coroutine,
        // whereas captures would be lost with the temporary lambda at the first wait.
        co_await Seconds{kWinFxSeconds};
        delete node.data();
    }(fx));
}

void PlayerCtrl::EarnMoneyOutput() {
    EarnMoneyOutput(earnMoney);
}

// The lookup needs the exact signature. A QML function with an untyped argument is registered with
// QVariant and wouldn't match, and the call is then skipped without a warning.
void PlayerCtrl::EarnMoneyOutput(double earn) {
    if (earnMoneyoutput && earnMoneyoutput->metaObject()->indexOfMethod("Output(double)") >= 0)
        QMetaObject::invokeMethod(earnMoneyoutput, "Output", Q_ARG(double, earn));
}

// Has no loaded test, because CreatePlayer calls it before the seat is loaded.
void PlayerCtrl::CloseEarnMoney() {
    if (earnMoneyoutput && earnMoneyoutput->metaObject()->indexOfMethod("WindowClose()") >= 0)
        QMetaObject::invokeMethod(earnMoneyoutput, "WindowClose");
}

Routine PlayerCtrl::IEarnMoneyOutput() {
    if (!moneyText) co_return;
    const QVariant kept = moneyText->property("color");
    // Tells GameReset that a restore is pending, and which colour to restore.
    moneyText->setProperty("keptColor", kept);
    ShowMoneyText(earnMoney);
    moneyText->setProperty("color", kEarnColor);
    co_await Seconds{kEarnSeconds};
    // The text item may have been destroyed during the wait, so it is checked again.
    if (!moneyText) co_return;
    // Reads `money` after the wait, so a change made in those 2 s is shown.
    ShowMoneyText(money);
    moneyText->setProperty("color", kept);
    moneyText->setProperty("keptColor", QVariant());
}

void PlayerCtrl::StartFxEffect(int what, const QString& userid, double m) {
    if (!loadDone) return;
    static const char16_t* names[] = {u"Fx/Fourcard", u"Fx/Stiple", u"Fx/Rotiple"};
    // Must stay ahead of the array access below, as `what` is used as its index.
    if (what < 0 || what > 2) return;
    const QString path = QString::fromUtf16(names[what]);
    QQuickItem* fx = Child(path);
    if (!fx) return;
    SetText(Child(path + QStringLiteral("/NameText")), userid);
    SetText(Child(path + QStringLiteral("/MoneyText")), MyInfo::GetMoneyString(m));
    fx->setVisible(true);
    StartRoutine(HideLater(fx, kFxSeconds));
}

void PlayerCtrl::SetRoundEvent(int pan, double m) {
    Q_UNUSED(pan);
    if (!loadDone || !panEventText) return;
    SetText(panEventText, QStringLiteral("Round Event ") + MyInfo::GetMoneyString(m));
    panEventText->setVisible(true);
    StartRoutine(HideLater(panEventText, kFxSeconds));
}

// Holds a QPointer because the item may be destroyed during the wait. If GameReset stops the
// routine first, it hides these items itself.
Routine PlayerCtrl::HideLater(QPointer<QQuickItem> item, double seconds) {
    co_await Seconds{seconds};
    if (item) item->setVisible(false);
}

}  // namespace cardroom
