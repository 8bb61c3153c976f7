/*
 * Records a game of Go-Stop as a list of frames and plays such a list back on a board of card
 * images. During play, the calls for the deal, the drops and the captures each take a snapshot of
 * the table's card areas and append it; an upload sends the list as one text under the game's id.
 * Playback goes the other way: a downloaded text is parsed into frames, and the one at offset is
 * drawn. Recording and playback share frameDatas and offset, so loading a log replaces what was
 * recorded. The writer and the parser must agree on separators and field order.
 */
#include "gostop/log/KMatgoDebug.h"

#include "gostop/log/KMatgoTransformCards.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/records/Fields.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGameLog, "gostop.log")

namespace cardroom {

namespace {

const QString kPage = QStringLiteral("GameLogs.aspx");

// An unknown pack or an index out of range gives an empty address, so one missing picture does not
// stop the drawing.
QUrl Sprite(const QString& packName, int index) {
    const ResourcePack* pack = ResourcePackManager::Instance().GetByName(packName);
    const auto e = pack && index >= 0 && index < pack->GetCountSprite() ? pack->GetByHandleSprite(index) : std::nullopt;
    return e ? e->url : QUrl();
}

// Each step of `path` is the first item of that name anywhere below the last,
// so the board's areas may sit inside frames and rows of its layout.
QQuickItem* Below(const QQuickItem* root, QStringView path) {
    const QObject* at = root;
    for (QStringView step : path.split(u'/')) {
        // Covers a missing root as well as a step not found, so callers may pass on a board that
        // does not exist.
        if (!at) return nullptr;
        at = FindByName(at, step);
    }
    return qobject_cast<QQuickItem*>(const_cast<QObject*>(at));
}

}  // namespace

QQuickItem* KMatgoDebug::Board() const {
    // The board may sit anywhere inside the panel's frame.
    const QQuickItem* panel = Child(u"Panel");
    return panel ? qobject_cast<QQuickItem*>(FindByName(panel, u"Window")) : nullptr;
}

// A log is fetched when debugMode holds an id; with an empty one nothing starts.
void KMatgoDebug::Start() {
    if (!MyInfo::Instance().debugMode.isEmpty()) StartRoutine(IDownload(MyInfo::Instance().debugMode));
}

// False when all three fail: no direct game, no manager level, and a connection to the game
// server.
bool KMatgoDebug::Developer() {
    return ProjectInfo::Instance().directGame || MyInfo::Instance().manager > 0 ||
           ProjectInfo::Instance().connectWhere != ConnectWhere::GameServer;
}

// The snapshot shows the table as it is at the moment of the call, so a caller has to choose
// whether a card has moved yet. pae stays empty for actions without a card.
void KMatgoDebug::Record(int action, const QString& pae) {
    FrameData frame;
    frame.action = action;
    frame.pae = pae;
    UpdateCards(frame);
    frameDatas.append(frame);
    emit framesChanged();
}

void KMatgoDebug::GiveCards() {
    // The deal opens a game: its log starts afresh, so that the log stored
    // under a game's id holds that game alone (and a long sitting keeps no
    // frames of the games before).
    frameDatas.clear();
    offset = 0;
    Record(int(FrameAction::카드나눠주기));
}
void KMatgoDebug::PaeFloorHit(int card) {
    Record(int(FrameAction::선택패바닥치기), QString::number(card));
}
void KMatgoDebug::DecFloorHit(int card) {
    Record(int(FrameAction::덱바닥치기), QString::number(card));
}
void KMatgoDebug::EatMyPae() {
    Record(int(FrameAction::패먹기));
}
void KMatgoDebug::SteelPi(int card) {
    Record(int(FrameAction::상대피뺏기), QString::number(card));
}
void KMatgoDebug::DecToPlayer(int card) {
    Record(int(FrameAction::덱에서내패로), QString::number(card));
}
void KMatgoDebug::FloorToFloor() {
    Record(int(FrameAction::패합치기));
}

// Reads the cards from the areas in the scene, not from the engine. An area that is absent leaves
// its field empty, and unknown titles are ignored.
void KMatgoDebug::UpdateCards(FrameData& frame) const {
    for (const KMatgoTransformCards* area : Component::FindAll<KMatgoTransformCards>()) {
        const QString cards = area->CalcCards();
        // Tested before the seat index, because the floor belongs to neither seat and its index
        // does not matter.
        if (area->title == u"floor") {
            frame.floor = cards;
            continue;
        }
        if (area->index < 0 || area->index > 1) continue;
        FramePlayer& p = frame.framePlayer[std::size_t(area->index)];
        if (area->title == u"mypae")
            p.mypae = cards;
        else if (area->title == u"K")
            p.kEat = cards;
        else if (area->title == u"T")
            p.tEat = cards;
        else if (area->title == u"F")
            p.fEat = cards;
        else if (area->title == u"P")
            p.pEat = cards;
    }
}

QString KMatgoDebug::SaveFrames() const {
    return SaveFrames(frameDatas);
}

// Frames are joined by ^, the fields of a frame by @ and a seat's five lists by #. A frame with
// action 3 and no cards reads 3@@@####@####. Nothing is escaped, so the card lists must not
// contain these signs.
QString KMatgoDebug::SaveFrames(const QList<FrameData>& frames) {
    QStringList out;
    for (const FrameData& f : frames) {
        QStringList seats;
        for (const FramePlayer& p : f.framePlayer)
            seats.append(QStringList{p.mypae, p.kEat, p.tEat, p.fEat, p.pEat}.join(u'#'));
        out.append(QStringList{QString::number(f.action), f.floor, f.pae, seats[0], seats[1]}.join(u'@'));
    }
    return out.join(u'^');
}

QList<KMatgoDebug::FrameData> KMatgoDebug::ParseFrames(const QString& data) {
    QList<FrameData> frames;
    // Splitting an empty text would still yield one piece, and with it a frame of action 0.
    if (data.isEmpty()) return frames;
    // A missing field is the empty text, an action that is no number 0.
    for (const QString& piece : data.split(u'^')) {
        const Fields f(piece, u'@');
        FrameData frame;
        frame.action = f.Int(0).value_or(0);
        frame.floor = f.Text(1).value_or(QString());
        frame.pae = f.Text(2).value_or(QString());
        for (int s = 0; s < 2; ++s) {
            // Fields 3 and 4 are the two seats, in the order SaveFrames writes them.
            const Fields lists(f.Text(3 + s).value_or(QString()), u'#');
            FramePlayer& p = frame.framePlayer[std::size_t(s)];
            p.mypae = lists.Text(0).value_or(QString());
            p.kEat = lists.Text(1).value_or(QString());
            p.tEat = lists.Text(2).value_or(QString());
            p.fEat = lists.Text(3).value_or(QString());
            p.pEat = lists.Text(4).value_or(QString());
        }
        frames.append(frame);
    }
    return frames;
}

void KMatgoDebug::LoadFrames(const QString& data) {
    frameDatas = ParseFrames(data);
    offset = 0;
    emit framesChanged();
}

// A number without a name is shown as it is, so a log with unknown actions can still be paged
// through.
QString KMatgoDebug::ActionName(int action) {
    switch (FrameAction(action)) {
        case FrameAction::카드나눠주기:
            return QStringLiteral("카드나눠주기");
        case FrameAction::패선택:
            return QStringLiteral("패선택");
        case FrameAction::선택패바닥치기:
            return QStringLiteral("선택패바닥치기");
        case FrameAction::덱잡기:
            return QStringLiteral("덱잡기");
        case FrameAction::덱바닥치기:
            return QStringLiteral("덱바닥치기");
        case FrameAction::패먹기:
            return QStringLiteral("패먹기");
        case FrameAction::상대피뺏기:
            return QStringLiteral("상대피뺏기");
        case FrameAction::상대피뺏기완료:
            return QStringLiteral("상대피뺏기완료");
        case FrameAction::바닥에서먹기:
            return QStringLiteral("바닥에서먹기");
        case FrameAction::덱에서내패로:
            return QStringLiteral("덱에서내패로");
        case FrameAction::덱에서내패로완료:
            return QStringLiteral("덱에서내패로완료");
        case FrameAction::패합치기:
            return QStringLiteral("패합치기");
    }
    return QString::number(action);
}

void KMatgoDebug::SetPress(bool on) {
    if (press == on) return;
    press = on;
    emit pressChanged();
}

// press is up while an upload runs, so further presses are ignored until IUpload lowers it.
void KMatgoDebug::PressUpload() {
    if (press) return;
    SetPress(true);
    StartRoutine(IUpload());
}

Routine KMatgoDebug::IUpload() {
    // The frames are turned into text before the wait; what is recorded while the request runs is
    // not part of it.
    const HttpFields form = {{QStringLiteral("userid"), gameID},
                             {QStringLiteral("type"), QStringLiteral("write")},
                             {QStringLiteral("gamelog"), SaveFrames()}};
    const HttpReply r = co_await Http::Instance().PostForm(Channels::Instance().makeURL(kPage), form);
    // Lowered before the result is looked at, so that a failed upload can be tried again.
    SetPress(false);
    if (!r.Ok()) {
        qCDebug(lcGameLog).noquote() << "GameLogs write:" << r.error;
        co_return;
    }
    if (GAlertBox* box = GAlertBox::Instance()) box->WindowAlertOpen(QStringLiteral("게임을 저장했습니다."));
}

// The id is taken by value because the routine goes on after its caller has returned. A failed
// request is logged and leaves the current frames alone.
Routine KMatgoDebug::IDownload(QString id) {
    const HttpFields form = {{QStringLiteral("userid"), id}, {QStringLiteral("type"), QStringLiteral("read")}};
    const HttpReply r = co_await Http::Instance().PostForm(Channels::Instance().makeURL(kPage), form);
    if (!r.Ok()) {
        qCDebug(lcGameLog).noquote() << "GameLogs read:" << r.error;
        co_return;
    }
    ShowLog(r.body);
}

void KMatgoDebug::ShowLog(const QString& data) {
    LoadFrames(data);
    if (QQuickItem* p = Child(u"Panel")) p->setVisible(true);
    if (QQuickItem* w = Board()) w->setVisible(true);
    Setting();
}

// Steps through the log and wraps at both ends: with five frames, one step on from 4 gives 0 and
// one step back from 0 gives 4. A larger step past an end lands on the opposite end too. In an
// empty log offset may become -1, which Setting accepts.
void KMatgoDebug::PressFrame(int n) {
    offset += n;
    if (offset >= FrameCount()) offset = 0;
    if (offset < 0) offset = FrameCount() - 1;
    emit framesChanged();
    Setting();
}

void KMatgoDebug::WindowOpen() {
    if (QQuickItem* p = Child(u"Panel")) p->setVisible(true);
}

void KMatgoDebug::WindowClose() {
    if (QQuickItem* p = Child(u"Panel")) p->setVisible(false);
}

// Does nothing unless a log was asked for through debugMode, so an ordinary direct game keeps its
// setting.
void KMatgoDebug::LeaveTable() {
    MyInfo& me = MyInfo::Instance();
    if (me.debugMode.isEmpty()) return;
    me.debugMode.clear();
    ProjectInfo::Instance().directGame = false;
}

void KMatgoDebug::ClearImages() {
    // The pointers turn null when the scene has already destroyed an image, so those are skipped.
    // The others are taken off the board at once, since deleteLater removes them only when the
    // event loop runs again.
    for (const QPointer<QQuickItem>& image : images_)
        if (image) {
            image->setParentItem(nullptr);
            image->deleteLater();
        }
    images_.clear();
}

void KMatgoDebug::DrawCards(QQuickItem* area, const QString& list, double scale, bool faceUp) {
    if (!area || !cardPref) return;
    // "1,2,3,": an empty piece ends the list, one that is no number is skipped.
    for (const QString& piece : list.split(u',')) {
        if (piece.isEmpty()) break;
        const std::optional<int> number = ReadWhole(piece);
        if (!number) continue;
        const int card = *number;
        // Face down is the table's card back.
        const QUrl face = faceUp ? Sprite(QStringLiteral("Cards"), card) : Sprite(QStringLiteral("GoStop"), 0);
        const QVariantMap props{{QStringLiteral("cardScale"), scale}, {QStringLiteral("face"), face}};
        // Remembered so that ClearImages can remove them before the next frame is drawn.
        if (QQuickItem* image = Instantiate(cardPref, area, props)) images_.append(image);
    }
}

// Draws the frame at offset from scratch. The old images go first, or the cards of successive
// frames would pile up on the board.
void KMatgoDebug::Setting() {
    ClearImages();
    QQuickItem* board = Board();
    if (QQuickItem* dec = Below(board, u"Dec")) dec->setVisible(false);
    QQuickItem* status = Below(board, u"TextStatus");
    // Reached with an empty log: the board stays bare and the status text is blanked.
    if (offset < 0 || offset >= FrameCount()) {
        SetText(status, QString());
        return;
    }
    const FrameData& frame = frameDatas[offset];
    SetText(status, ActionName(frame.action));

    QQuickItem* floor = Below(board, u"Floor");
    // A piece is a slot number followed by its cards: 0,12,13&3,7 puts 12 and 13 in area 0 and 7
    // in area 3. A piece without a comma, such as the empty one after a closing &, ends the list.
    for (const QString& piece : frame.floor.split(u'&')) {
        if (!piece.contains(u',')) break;
        const int comma = int(piece.indexOf(u','));
        const std::optional<int> slot = ReadWhole(QStringView(piece).left(comma));
        // A slot that is no number, out of range or without an area on the board is logged and
        // skipped, and the remaining pieces are still drawn.
        QQuickItem* area =
            slot && floor && *slot >= 0 && *slot < kFloorAreas ? DirectChild(floor, QString::number(*slot)) : nullptr;
        if (!area) {
            qCDebug(lcGameLog) << "floor slot out of range in the log:" << piece.left(comma);
            continue;
        }
        area->setVisible(true);
        DrawCards(area, piece.mid(comma + 1), kFloorScale, true);
    }
    for (int s = 0; s < 2; ++s) {
        const auto area = [&](const char* name) {
            // The board numbers its seats from 1, so the K area of seat 0 is found under 1/K.
            return Below(board, QStringLiteral("%1/%2").arg(s + 1).arg(QLatin1String(name)));
        };
        const FramePlayer& p = frame.framePlayer[std::size_t(s)];
        DrawCards(area("K"), p.kEat, kSeatScale, true);
        DrawCards(area("10"), p.tEat, kSeatScale, true);
        DrawCards(area("5"), p.fEat, kSeatScale, true);
        DrawCards(area("P"), p.pEat, kSeatScale, true);
        // The hand of seat 0 is shown open, that of seat 1 as card backs.
        DrawCards(area("My"), p.mypae, kSeatScale, s == 0);
    }
}

}  // namespace cardroom
