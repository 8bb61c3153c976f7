// The game log of the Go-Stop table: every finished card animation adds a
// snapshot of the whole board (floor, hands, piles) to a list of frames; the
// list goes to the site's "GameLogs.aspx" under the game's id, and a stored
// log comes back from it into a viewer that steps snapshot by snapshot.
//
// Log text: frames joined by "^"; a frame is action "@" floor "@" card "@"
// seat 0 "@" seat 1; a seat is hand "#" 광 "#" 열끗 "#" 띠 "#" 피, each a card
// list ("1,2,3,"); the floor is "i,<cards of slot i>&" for each slot.
//
// Scene: "Panel" (the viewer, hidden until a log is loaded) with "Window"
// (the board) somewhere inside it, and inside the board: "TextStatus", "Dec", "Floor" (slot areas named
// "0".."11") and the seat areas "1" and "2", each with "K", "10", "5", "P"
// and "My". `cardPref` is the card picture template: it takes `cardScale`
// and shows `face` (a card, or the card back).
#pragma once

#include "engine/Component.h"
#include "gostop/table/SceneCurrent.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <array>

namespace cardroom {

// What a frame was recorded for (moc cannot read Korean names).
#ifndef Q_MOC_RUN
enum class FrameAction : int {
    카드나눠주기 = 1,
    패선택 = 2,
    선택패바닥치기 = 3,
    덱잡기 = 4,
    덱바닥치기 = 5,
    패먹기 = 6,
    상대피뺏기 = 7,
    상대피뺏기완료 = 8,
    바닥에서먹기 = 9,
    덱에서내패로 = 10,
    덱에서내패로완료 = 11,
    패합치기 = 12,
};
#endif

class KMatgoDebug : public cardroom::Component, public SceneCurrent<KMatgoDebug> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cardPref MEMBER cardPref)
    Q_PROPERTY(int frameCount READ FrameCount NOTIFY framesChanged)
    Q_PROPERTY(int offset READ Offset NOTIFY framesChanged)
    Q_PROPERTY(bool press READ Press NOTIFY pressChanged)
    Q_PROPERTY(bool developer READ Developer CONSTANT)
    Q_PROPERTY(QString gameID READ GameID NOTIFY framesChanged)
public:
    struct FramePlayer {
        QString mypae, kEat, tEat, fEat, pEat;
    };
    struct FrameData {
        int action = 0;
        QString floor;
        QString pae;
        std::array<FramePlayer, 2> framePlayer;
    };
    static constexpr double kFloorScale = 0.8;
    static constexpr double kSeatScale = 0.5;
    static constexpr int kFloorAreas = 12;

    using Component::Component;

    QPointer<QQmlComponent> cardPref;
    QString gameID;
    QList<FrameData> frameDatas;
    bool press = false;
    int offset = 0;

    void Start() override;

    // Recording: one frame per finished animation.
    void GiveCards();
    void PaeFloorHit(int card);
    void DecFloorHit(int card);
    void EatMyPae();
    void SteelPi(int card);
    void DecToPlayer(int card);
    void FloorToFloor();
    // Fills a frame from every card area of the screen.
    void UpdateCards(FrameData& frame) const;

    Q_INVOKABLE void PressUpload();
    Q_INVOKABLE void PressFrame(int n);
    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void WindowClose();
    // Leaving the table: a viewer's table was opened by the log list in the
    // direct game; the next table must play the server again.
    void LeaveTable();

    QString SaveFrames() const;
    void LoadFrames(const QString& data);
    // A downloaded log: loaded, the viewer shown at its first frame.
    void ShowLog(const QString& data);
    static QString SaveFrames(const QList<FrameData>& frames);
    // A malformed log still gives one frame per "^" piece, with what it holds.
    static QList<FrameData> ParseFrames(const QString& data);
    // The name of an action, as the viewer shows it.
    static QString ActionName(int action);
    // Redraws frame `offset`.
    void Setting();

    // The id the game log is stored under; the server names it at the start of a game.
    void SetGameID(const QString& id) {
        gameID = id;
        emit framesChanged();
    }
    QString GameID() const { return gameID; }
    int FrameCount() const { return int(frameDatas.size()); }
    int Offset() const { return offset; }
    bool Press() const { return press; }
    // The upload is offered to developers: the direct game, operators, and
    // the test and local servers.
    static bool Developer();

signals:
    void framesChanged();
    void pressChanged();

private:
    void Record(int action, const QString& pae = {});
    Routine IUpload();
    Routine IDownload(QString id);
    void ClearImages();
    void DrawCards(QQuickItem* area, const QString& list, double scale, bool faceUp);
    void SetPress(bool on);
    QQuickItem* Board() const;

    QList<QPointer<QQuickItem>> images_;
};

}  // namespace cardroom
