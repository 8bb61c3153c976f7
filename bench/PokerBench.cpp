// The poker table's figures: the real table screen in a window of its own,
// nine seats taken, hands played by the server's packets as they come.
// Run it under Xvfb; QT_QUICK_BACKEND picks the backend.
//
//   poker_bench rest         resident memory at a full nine-seat table and
//                            its CPU use while nothing happens
//   poker_bench allin        frame times of a nine-way all-in with its chips
//   poker_bench hands [N]    N hands (1000) on the stepped clock: live
//                            objects and memory after warm-up and at the end
#include "BenchFrames.h"
#include "app/Renderer.h"
#include "engine/FrameClock.h"
#include "engine/Input.h"
#include "poker/dealer/DealerCtrl.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/net/Channels.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_PokerPlugin)

namespace {

using namespace cardroom;
using namespace cardroom::bench;

constexpr int kSeats = 9;
constexpr int kMe = 4;

class Table {
public:
    Table(bool stepped) : stepped_(stepped) {
        auto& channel = Channels::Instance();
        channel.gameSlot = [this](int) { return &slot_; };
        channel.send = [](const QString&, int) {};
        channel.writeLog = [](const QString&) {};
        ClipPlayer::SetCurrent(nullptr);
        MyInfo::Instance().userNick = QStringLiteral("테스터");
        MyInfo::Instance().tournaMent = false;
        MyInfo::envInfo().cardGiveSpeed = 1;
        slot_.GameReset();
        slot_.sitCount = kSeats;
        slot_.holdemType = HoldemType::Normal;
        slot_.slot = kMe;
        slot_.sBlind = 50;

        window_.resize(1280, 720);
        engine_.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine_);
        component.setData("import Cardroom.Poker\nGameCtrlPanel {}\n", QUrl(QStringLiteral("qrc:/bench/Table.qml")));
        root_ = qobject_cast<QQuickItem*>(component.create());
        if (!root_) {
            std::fprintf(stderr, "poker_bench: %s\n", qPrintable(component.errorString()));
            return;
        }
        root_->setParentItem(window_.contentItem());
        root_->setSize(QSizeF(1280, 720));
        window_.show();
        dealer_ = root_->findChild<DealerCtrl*>(QStringLiteral("Dealer"));
    }
    ~Table() {
        delete root_;
        Channels::Reset();
    }
    bool Ready() {
        return dealer_ && RunUntil([&] { return dealer_->IsLoadDone(); }, 5000);
    }
    QQuickWindow& Window() { return window_; }
    QObject* Root() const { return root_; }

    // Frames: in real time the window's own ticker steps the clock; on the
    // stepped clock each 1/60 s is one step with no waiting.
    bool RunUntil(const std::function<bool()>& done, int ms) {
        return stepped_ ? StepUntil(done, (ms * 60 + 999) / 1000, 1 << 30) : bench::RunUntil(done, ms);
    }
    void RunFor(int ms) {
        RunUntil([] { return false; }, ms);
    }

    void Packet(const std::string& text) { dealer_->ReadPacketUpdate(QString::fromStdString(text), 0); }

    void SitDown() {
        const char* nicks[kSeats] = {"한강러버", "달빛포커_kr",   "A",    "포커왕중왕123", "테스터",
                                     "바다",     "ALLINMASTER99", "초보", "별빛"};
        for (int s = 0; s < kSeats; ++s)
            Packet(w_.WRITE_PT_GAME_ADDPLAYER(std::int16_t(s), nicks[s], 100000, s % 8, 0));
    }

    // One hand: blinds, a deal to every seat, all nine all in, the hands
    // shown, the board run out and one seat taking the pot.
    void PlayAllIn(int hand, const std::function<void()>& onChips = {}) {
        Packet(w_.WRITE_PT_GAME_RESET(0));
        Packet(w_.WRITE_PT_HM_START_BLIND(0, 0, 50));
        Packet(w_.WRITE_PT_HM_START_BLIND(1, 1, 100));
        Packet(R"({"protocol":606,"first":0,"dealer":"8","slot":[1,2,3,4,5,6,7,8,9],"card1":[3],"card2":[16],)"
               R"("addmoney":[0,0,0,0,0,0,0,0,0],"potmoney":0,"flipcard":[0,0,0,0,0]})");
        RunFor(1600);
        double pot = 0;
        for (int s = 0; s < kSeats; ++s) {
            Packet(w_.WRITE_PT_HM_SEQUENCE(std::int16_t(s), 0));
            Packet(w_.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t(s), 6, 1, 100000, 100000));
            pot += 100000;
            Packet(w_.WRITE_PT_HM_POT_MONEY(pot));
            RunFor(120);
        }
        std::array<std::int16_t, 9> c1{}, c2{}, none{};
        for (int s = 0; s < kSeats; ++s) c1[s] = std::int16_t(20 + s), c2[s] = std::int16_t(30 + s);
        Packet(w_.WRITE_PT_HM_CARD_OPEN(0, c1, c2, none, none));
        Packet(w_.WRITE_PT_HM_EVENT_CARD_RESULT(1, 0, 1, 2));
        RunFor(700);
        Packet(w_.WRITE_PT_HM_EVENT_CARD_RESULT(2, 13, 0, 0));
        RunFor(400);
        Packet(w_.WRITE_PT_HM_EVENT_CARD_RESULT(3, 26, 0, 0));
        RunFor(400);
        const int winner = hand % kSeats;
        for (int s = 0; s < kSeats; ++s) {
            const bool won = s == winner;
            std::string text = w_.WRITE_PT_HM_GAME_PLAYER_RESULT(
                std::int16_t(s), won ? 900000 : 0, 0, 0, won ? 800000 : -100000, won ? "스트레이트" : "원페어",
                std::int16_t(won), -1, 0, {0, 1, 2, 13, 26}, {c1[s], c2[s], 0, 0, 0});
            text.pop_back();
            Packet(text + R"(,"data":")" + std::to_string(s) + R"("})");
        }
        Packet(w_.WRITE_PT_HM_PLAYER_EAT_CHIP(1, std::int16_t(winner), pot, 0, 0, 0, 0, 0, 0, 0, 0));
        Packet(w_.WRITE_PT_HM_GAME_WINNER(std::int16_t(winner), -1, -1));
        if (onChips) onChips();
        RunFor(3500);
        // Every seat back to its stack for the next hand.
        for (int s = 0; s < kSeats; ++s) Packet(w_.WRITE_PT_HM_PLAYER_MONEY(std::int16_t(s), 100000));
    }

private:
    bool stepped_;
    GameSlot slot_;
    QQmlEngine engine_;
    QQuickWindow window_;
    QQuickItem* root_ = nullptr;
    DealerCtrl* dealer_ = nullptr;
    WriteJSONPackets w_;
};

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("rest");
    if (qEnvironmentVariableIsEmpty("CARDROOM_ASSET_DIR")) qputenv("CARDROOM_ASSET_DIR", CARDROOM_BUILD_ASSET_DIR);
    const bool stepped = mode == QLatin1String("hands");
    // The stepped clock runs far ahead of the real time: its frames are drawn
    // as Qt would without the client's pacing, some milliseconds apart.
    if (stepped) qputenv("QT_QPA_UPDATE_IDLE_TIME", "5");
    // The backend as the client chooses it (QT_QUICK_BACKEND still chooses).
    BackendChoice backend;
    backend.Begin(RendererChoice::Auto, argc, argv);
    QGuiApplication app(argc, argv);
    backend.Apply();

    FrameRecorder rec;
    FrameClock::Instance().RunManual();
    if (!stepped) rec.StartTicker();
    Input::Instance().Attach();

    Table table(stepped);
    if (!table.Ready()) return 1;
    rec.Watch(&table.Window());
    ReportBackend(&table.Window(), backend.GlRenderer());
    table.SitDown();
    table.RunFor(1500);

    if (mode == QLatin1String("rest")) {
        std::printf("nine-seat table: resident memory %.1f MiB (limit 120 MiB)\n", ResidentMiB());
        const double cpu = CpuSeconds();
        QElapsedTimer t;
        t.start();
        rec.Begin();
        table.RunFor(10000);
        rec.End();
        std::printf("poker table at rest: %.2f%% of one core over %.1f s (limit 2%%); %zu frames drawn\n",
                    100.0 * (CpuSeconds() - cpu) / (double(t.elapsed()) / 1000.0), double(t.elapsed()) / 1000.0,
                    rec.Frames());
        return 0;
    }
    if (mode == QLatin1String("allin")) {
        table.PlayAllIn(0);  // warms the pictures and the chip pool
        rec.Begin();
        table.PlayAllIn(1);
        rec.End();
        rec.Report("nine-way all-in", 16.7);
        return 0;
    }
    if (stepped) {
        const int hands = argc > 2 ? std::max(100, std::atoi(argv[2])) : 1000;
        const int warm = 50;
        Census before;
        for (int h = 0; h < hands; ++h) {
            table.PlayAllIn(h);
            if (h + 1 == warm) before = Census::Take(table.Root());
        }
        char what[64];
        std::snprintf(what, sizeof what, "%d poker hands on the stepped clock", hands);
        ReportGrowth(what, "the table", before, Census::Take(table.Root()), "50 hands");
        return 0;
    }
    std::fprintf(stderr, "poker_bench: unknown mode %s\n", qPrintable(mode));
    return 2;
}
