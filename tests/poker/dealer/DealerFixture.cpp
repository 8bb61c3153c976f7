/*
 * Puts the dealer on a loaded scene and records what it asks of the pieces around it. The fakes
 * append text lines to one shared list; a test offers packets, steps frame time and reads the list
 * back by its first word. Some fake setters change fields without a line, so tests read those
 * fields directly. Open has to come before the first packet, because it builds the scene and finds
 * the dealer in it.
 */
#include "DealerFixture.h"

#include "engine/FrameClock.h"
#include "engine/Random.h"
#include "poker/chips/BaChipPack.h"
#include "poker/seat/LnAway.h"
#include "poker/timer/BaTimer.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/MyInfo.h"

#include <QtQml>

namespace cardroom::test {

// One list for the whole process, so the order of calls between different fakes is kept. It also
// outlives a test, which is why SetUp empties it.
QStringList& CallLog::Calls() {
    static QStringList calls;
    return calls;
}

void FakeSeat::Log(const QString& what) {
    CallLog::Calls().append(objectName() + QLatin1Char(' ') + what);
}

void FakeSeat::SetPosition(int i, GameSlot* s) {
    index = i;
    slot = s;
    cards.gameSlot = s;
    cards.index = i;
}

// The bet adds up while lastBet keeps the latest amount: 50 and then 100 leave 150 and 100. The
// log prints a double with six significant digits, so 1000000 would read 1e+06.
void FakeSeat::PutChip(double m) {
    bet += m;
    lastBet = m;
    Log(QStringLiteral("PutChip %1").arg(m));
}

void FakeSeat::ChipsToDealer(int stage) {
    // Logged before the bet is zeroed, so the line carries the amount swept.
    Log(QStringLiteral("ChipsToDealer %1 %2").arg(stage).arg(bet));
    bet = 0;
}

void FakeSeat::AddPlayer(const QString& username, int avata, double m, int nation, bool first) {
    name = username;
    money = m;
    Log(QStringLiteral("AddPlayer %1 %2 %3 %4 %5").arg(username).arg(avata).arg(m).arg(nation).arg(first));
}

void FakeSeat::DeletePlayer() {
    name.clear();
    ready = false;
    Log("DeletePlayer");
}

// Logs a number after the word, so a test that looks for a bare "SetMoney" matches only the
// overload without an argument.
void FakeSeat::SetMoney(double m) {
    money = m;
    Log(QStringLiteral("SetMoney %1").arg(m));
}

// Leaves no line in the log; the earnings appear there only when EarnMoneyOutput is called.
void FakeSeat::SetResult(double m, double earnMoney, bool w) {
    money = m;
    earn = earnMoney;
    win = w;
}

BaTimer* FakeSeat::GetTimer() const {
    return findChild<BaTimer*>();
}

void FakeSeat::GameReset(bool initdie) {
    // Without initdie a folded seat stays folded through the reset. Name, money, ready and lastBet
    // are kept in both cases.
    if (initdie) cards.die = false;
    cards.open = false;
    cards.cardNum = {-1, -1, -1, -1};
    trace.clear();
    win = false;
    boss = false;
    bet = 0;
    Log(QStringLiteral("GameReset %1").arg(initdie));
}

QString FakeSeat::SetBaloon(int attr, int allin, double chipmoney) {
    // A fold needs attr 7 and no all-in. The fold and the chips are logged ahead of the balloon
    // itself: attr 6, all-in 1 and 5000 give "PutChip 5000", then "SetBaloon 6 1 5000".
    if (allin <= 0 && attr == 7) DieAction();
    if (chipmoney > 0) PutChip(chipmoney);
    Log(QStringLiteral("SetBaloon %1 %2 %3").arg(attr).arg(allin).arg(chipmoney));
    return {};
}

void FakeSeat::SetBlind(bool a, int attr, double m) {
    Log(QStringLiteral("SetBlind %1 %2 %3").arg(a).arg(attr).arg(m));
}

void FakeSeat::StartFxEffect(int what, const QString& userid, double m) {
    Log(QStringLiteral("StartFxEffect %1 %2 %3").arg(what).arg(userid).arg(m));
}

QString FakeSeat::Cards2() const {
    return QStringLiteral("%1,%2").arg(cards.cardNum[0]).arg(cards.cardNum[1]);
}

void FakeSeat::CardOpen() {
    // A second opening, or one on a folded seat, leaves no line. CardOpenForce has no such check.
    if (cards.open || cards.die) return;
    cards.open = true;
    Log("CardOpen " + Cards2());
}

void FakeSeat::CardOpenForce() {
    Log("CardOpenForce " + Cards2());
}

void FakeSeat::DieAction() {
    cards.die = true;
    Log("DieAction");
}

void FakeSeat::SetTraceCards(const QList<int>& card) {
    QStringList codes;
    for (int c : card) codes.append(QString::number(c));
    Log("SetTraceCards " + codes.join(u','));
}

void FakeBetting::Create(int index, BettingSeat* player) {
    // A cast across from one base to the full seat; a null or foreign player gives null and is
    // logged as "none".
    auto* seat = dynamic_cast<FakeSeat*>(player);
    CallLog::Calls().append(QStringLiteral("menu Create %1 %2").arg(index).arg(seat ? seat->objectName() : "none"));
}

Routine FakeTableOverlay::SitAndGoWinnerOpen(double reward) {
    Log(QStringLiteral("SitAndGoWinnerOpen %1").arg(reward));
    co_await Seconds{4};
}

void DealerTest::SetUpTestSuite() {
    PokerTest::SetUpTestSuite();
    qmlRegisterType<FakeSeat>("Cardroom.DealerTest", 1, 0, "FakeSeat");
    qmlRegisterType<FakeBetting>("Cardroom.DealerTest", 1, 0, "FakeBetting");
    qmlRegisterType<FakeTableOverlay>("Cardroom.DealerTest", 1, 0, "FakeTableOverlay");
    qmlRegisterType<FakeChat>("Cardroom.DealerTest", 1, 0, "FakeChat");
}

void DealerTest::SetUp() {
    PokerTest::SetUp();
    CallLog::Calls().clear();
    Random::Instance().Seed(11);
    MyInfo& me = MyInfo::Instance();
    me.userNick = QStringLiteral("테스터");
    me.manager = 0;
    me.tournaMent = false;
    me.tournaChanel = 0;
    MyInfo::envInfo().cardGiveSpeed = 1;
    MyInfo::envInfo().tableColor = 0;
    ProjectInfo::Instance().connectWhere = ConnectWhere::LocalServer;
    // The hook holds this fixture's address, so TearDown has to clear it before the fixture goes
    // away.
    DealerCtrl::quitApplication = [this] { ++quits; };
    LnAway::ON = false;
    auto& sounds = ResourcePackManager::Instance().AddResourcePack("Sounds");
    for (const char* clip : {"cardshuffle", "carddeal", "turn", "win", "chip2", "flipcard", "turncard", "rivercard"})
        sounds.AddSound({clip, QUrl(QStringLiteral("file:///sounds/%1.wav").arg(clip))});
    auto& sounds2 = ResourcePackManager::Instance().AddResourcePack("Sounds2");
    for (const char* clip : {"pangpare", "tournaend"})
        sounds2.AddSound({clip, QUrl(QStringLiteral("file:///sounds2/%1.wav").arg(clip))});
}

void DealerTest::TearDown() {
    // The scene goes first, while the hook and the base fixture's state still stand.
    d.reset();
    DealerCtrl::quitApplication = nullptr;
    LnAway::ON = false;
    PokerTest::TearDown();
}

void DealerTest::Open(Table t) {
    GameSlot& s = Slot(t.tournament ? MyInfo::Instance().tournaChanel : 0);
    s.GameReset();
    s.sitCount = t.seats;
    s.holdemType = t.kind;
    s.slot = t.me;
    s.tournaMent = t.tournament;
    s.sitAndGo = t.sitAndGo;
    s.sBlind = 100;
    s.roomNum = 7;
    d = std::make_unique<SceneDriver>();
    ASSERT_TRUE(d->Load(QUrl::fromLocalFile(POKER_TEST_SCENES "/DealerScene.qml")));
    game = qobject_cast<GameCtrl*>(d->Find("Game"));
    dealer = qobject_cast<DealerCtrl*>(d->Find("Dealer"));
    betting = d->Root()->findChild<FakeBetting*>("Betting");
    overlay = d->Root()->findChild<FakeTableOverlay*>("Overlay");
    chat = d->Root()->findChild<FakeChat*>("Chat");
    ASSERT_TRUE(game && dealer && betting && overlay && chat);
    // The chips that bets and pots drop take real faces.
    QList<QUrl> faces;
    for (const char* f : {"0_1", "1_10", "2_100", "3_1K", "4_10K", "5_100K"})
        faces.append(QUrl::fromLocalFile(AssetDirectory() + QStringLiteral("/Chips/%1.png").arg(f)));
    d->Root()->findChild<BaChipPack*>("ChipPack")->totalChip = faces;
    ASSERT_TRUE(d->RunUntil([&] { return dealer->IsLoadDone(); }, 2));
    d->RunFor(0.6);  // the cash table's snapshot request
    CallLog::Calls().clear();
}

void DealerTest::Packet(const std::string& text, int channel) {
    dealer->ReadPacketUpdate(QString::fromStdString(text), channel);
}

void DealerTest::Run(double seconds) {
    d->RunFor(seconds);
}

FakeSeat* DealerTest::SeatAt(int screen) const {
    return qobject_cast<FakeSeat*>(game->SeatItem(screen));
}

FakeSeat* DealerTest::SeatOfServer(int server) const {
    // Server seats are turned into screen seats: at a nine-seat table with the player at server
    // seat 2, server seat 0 is screen seat 2, named I3.
    return SeatAt(dealer->gameSlot->GetRealSlot(server));
}

QStringList DealerTest::Calls(const QString& prefix) const {
    QStringList out;
    for (const QString& c : CallLog::Calls())
        if (c.startsWith(prefix + QLatin1Char(' '))) out.append(c.mid(prefix.size() + 1));
    return out;
}

std::string DealerTest::Deal(std::initializer_list<int> seats, int card1, int card2, const std::string& dealer) const {
    // The server sends the dealer's seat as a text, which no writer does: built by hand.
    QStringList seatList, c1, c2;
    for (int s : seats) {
        // The seat list counts from one, while callers and the dealer text count from zero: server
        // seat 4 is written as 5 here but as "4" for the dealer.
        seatList.append(QString::number(s + 1));
        // Only the first entry carries codes, and they are the player's own wherever he stands in
        // the seat list: seats 0, 2, 4 with 5 and 17 give card1 5,0,0, and the own seat 2 shows
        // 5,17.
        c1.append(QString::number(c1.isEmpty() ? card1 : 0));
        c2.append(QString::number(c2.isEmpty() ? card2 : 0));
    }
    auto list = [](const QStringList& l) { return l.join(u',').toStdString(); };
    std::string text = R"({"protocol":606,"first":0,)";
    if (!dealer.empty()) text += R"("dealer":")" + dealer + R"(",)";
    return text + R"("slot":[)" + list(seatList) + R"(],"card1":[)" + list(c1) + R"(],"card2":[)" + list(c2) +
           R"(],"addmoney":[0,0,0,0,0,0,0,0,0],"potmoney":0,"flipcard":[0,0,0,0,0]})";
}

}  // namespace cardroom::test
