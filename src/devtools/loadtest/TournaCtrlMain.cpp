/*
 * Reads a tournament number from the web list and grows a set of bot rows that are connected in
 * turn. The list request starts in Awake() and again on each press of the info button; its result
 * goes into the static seq, announced by sharedChanged. A connect press builds the new rows at
 * once, then hands their index range to StepConnect, which works through them across frames.
 */
#include "devtools/loadtest/TournaCtrlMain.h"

#include "devtools/loadtest/TournaCtrl.h"
#include "lobby/tourna/TournaRecords.h"
#include "platform/Http.h"
#include "shell/log/WWWLocated.h"
#include "shell/net/Channels.h"
#include "shell/net/WebSocketClient.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"

#include <QLoggingCategory>

namespace cardroom {

Q_DECLARE_LOGGING_CATEGORY(lcLoadTest)

LoadTestSettings TournaCtrlMain::settings;
int TournaCtrlMain::seq = 0;
int TournaCtrlMain::allin = 0;

namespace {

// Built outside the routine: g++ 12 cannot expand QStringLiteral inside a coroutine.
Pending<HttpReply> ListRequest() {
    return Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("TournaReadList.aspx")),
                                {{QStringLiteral("user_name"), BotUserId(TournaCtrlMain::settings.idPrefix, 1)},
                                 {QStringLiteral("lang"), QStringLiteral("ko")}});
}

// Called from StepConnect, a coroutine, which for the reason given at ListRequest cannot hold this
// literal itself.
void ConnectDone() {
    Alert(QStringLiteral("커넥션완료"));
}

}  // namespace

// Copies both addresses once, so a later change to settings does not reach a screen that already
// exists.
TournaCtrlMain::TournaCtrlMain(QQuickItem* parent)
    : Component(parent), wwwURL(settings.wwwURL), webURL(settings.webURL) {}

void TournaCtrlMain::Awake() {
    if (!ctrlItemPref) ReportMissing(u"ctrlItemPref", "QQmlComponent");
    if (!root) ReportMissing(u"root", "QQuickItem");
    if (!userCount) ReportMissing(u"userCount", "QQuickItem");
    WWWLocated::root = wwwURL;
    StartRoutine(ReadTourInfoList());
    if (userCount) SetText(userCount, QString::number(kDefaultCount));
}

void TournaCtrlMain::PressTournaInfo() {
    StartRoutine(ReadTourInfoList());
}

void TournaCtrlMain::PressAllin() {
    allin = 1;
    emit sharedChanged();
}

Routine TournaCtrlMain::ReadTourInfoList() {
    HttpReply reply = co_await ListRequest();
    OnTourInfoList(reply);
}

// Keeps the previous seq on every failure path. A body such as "57,Cup#58,Open" is cut at the
// first "#" to "57,Cup", and field 0 makes seq 57; a reply without a comma in its first record is
// dropped silently.
void TournaCtrlMain::OnTourInfoList(const HttpReply& reply) {
    if (!reply.Ok()) {
        qCInfo(lcLoadTest).noquote() << "TournaReadList:" << reply.error;
        return;
    }
    const QString first = reply.body.section(u'#', 0, 0);
    if (!first.contains(u',')) return;
    const std::optional<int> number = Fields(first, u',').Int(0);
    if (!number) {
        qCInfo(lcLoadTest) << "TournaReadList: the first record has no tournament number";
        return;
    }
    seq = *number;
    emit sharedChanged();
    Alert(QStringLiteral("SEQ:") + QString::number(seq));
}

void TournaCtrlMain::PressAllConnect() {
    const QString text = userCount ? Text(userCount).trimmed() : QString();
    bool isNumber = false;
    const int count = text.toInt(&isNumber);
    if (!isNumber || count <= 0) {
        qCInfo(lcLoadTest).noquote() << "PressAllConnect: not a positive count:" << text;
        Alert(QStringLiteral("봇 수는 1 이상의 숫자로 적어 주세요."));
        return;
    }
    if (!ctrlItemPref || !root) return;
    // Numbering continues from the list's size: with 8 bots present and a count of 3, i runs from
    // 8 to 10, the rows are named Bot9 to Bot11, and StepConnect gets the range [8, 11).
    const int from = int(tournaCtrl.size());
    for (int i = from; i < from + count; ++i) {
        QQuickItem* row = Instantiate(ctrlItemPref, root);
        auto* bot = row ? row->findChild<TournaCtrl*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!bot) {
            if (row) row->deleteLater();
            ReportMissing(u"ctrlItemPref/TournaCtrl", TournaCtrl::staticMetaObject.className());
            // The same template would fail for the remaining rows too. Bots made before this point
            // stay in the list, and the range below ends at its real size.
            break;
        }
        row->setObjectName(QStringLiteral("Bot%1").arg(i + 1));
        row->setScale(1);
        row->setVisible(true);
        bot->Create(i);
        tournaCtrl.append(bot);
    }
    emit botsChanged();
    StartRoutine(StepConnect(from, int(tournaCtrl.size()), webURL));
}

// The address is taken by value because the coroutine outlives the call that started it. Bots and
// clients are held by QPointer since either may be destroyed during a wait; one already gone is
// skipped without a pause.
Routine TournaCtrlMain::StepConnect(int from, int to, QString url) {
    for (int i = from; i < to && i < int(tournaCtrl.size()); ++i) {
        QPointer<TournaCtrl> bot = tournaCtrl[i];
        if (!bot) continue;
        QPointer<WebSocketClient> client = bot->Client();
        if (!client) continue;
        client->readType = WebSocketClient::ReadType::OneRead;
        co_await client->ConnectedToServer(url);
        // A failed connection is not reported: the login goes out and gets no answer.
        if (bot) bot->PressLogin();
        // The pause falls only between bots: a full range [0, 8) waits seven times.
        if (i + 1 < to) co_await Seconds{kConnectGapSeconds};
    }
    ConnectDone();
}

}  // namespace cardroom
