// The menu strip of a game table, shared by the poker and the Go-Stop table:
// the room caption, the sound toggle, the exit reservation, add chips and an
// optional fold-out panel. It reads the room's exit and away packets of its
// channel and marks the seats; it ends the stay when the server confirms the
// exit and, at a tournament, on elimination. Leaving the room is the table's
// business: the menu only calls `roomOutCallBack`.
//
// Scene: "Tournamark", "RoomInfo" with "RoomInfo/Text", and under
// `subRoot` ("SubMenus/" when `useSubMenus`) "Right/ButtonAddMoney",
// "Right/ButtonSound" and "Right/ButtonExit" (each toggle carrying a
// CheckButton), "Right/ButtonExit/Text" the exit caption.
#pragma once

#include "poker/menu/MenuRoles.h"
#include "protocol/JsonObject.h"
#include "protocol/ReadJSONPackets.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/net/WebSocketPacket.h"

#include <cstdint>
#include <functional>

namespace cardroom {

class BasePlayer;
class CheckButton;
class GameSlot;
class TableOverlay;

class MainMenu : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* addChipRoot MEMBER addChipRoot)
    Q_PROPERTY(bool useSubMenus MEMBER useSubMenus)
    Q_PROPERTY(bool opened READ IsOpen NOTIFY openChanged)
public:
    using RoomOutCallBack = std::function<void()>;
    using TournaExitCallBack = std::function<void()>;

    static constexpr double kTournaExitSeconds = 4;

    using WebSocketPacket::WebSocketPacket;

    QPointer<QQuickItem> addChipRoot;  // an AddChipsWindow
    bool useSubMenus = false;
    QList<QPointer<BasePlayer>> playerCtrl;
    QPointer<GameSlot> gameSlot;
    TableOverlay* blindUp = nullptr;  // valid while blindUpObject lives
    RoomOutCallBack roomOutCallBack;
    TournaExitCallBack tournaExitCallBack;
    QPointer<QQuickItem> roomText;
    QPointer<QQuickItem> exitButtonText;
    QPointer<QQuickItem> roomInfo;
    QPointer<QQuickItem> addChipButton;
    QPointer<QQuickItem> tournaMark;
    int index = 0;
    std::int16_t exit = 0;
    bool open = false;
    QString subRoot;

    // Binds the menu to channel `index` and its seats and draws the caption.
    void Create(int index, const QList<BasePlayer*>& playerctrl, TableOverlay* blindup);
    void PressSound(bool on);
    void PressExit(bool on);
    void SetSoundVolume(float v);
    Q_INVOKABLE void PressAddChip();
    Q_INVOKABLE void PressOpenSubMenus();
    Q_INVOKABLE void PressCloseSubMenus();
    Q_INVOKABLE void PressAddRoom() {}
    // Stops reading packets and redraws the toggles; the next Create opens it again.
    void GameReset();

    void ReadPacketUpdate(const QString& data, int packetIndex) override;
    void ReadPacketTournament(const JsonObject& json);
    // The elimination exit: the overlay's panel, the table's callback, 4 s, then leaving.
    Routine TournaExitStep();

    bool IsOpen() const { return open; }
    TableOverlay* Overlay() const { return blindUpObject ? blindUp : nullptr; }
    CheckButton* SoundToggle() const;
    CheckButton* ExitToggle() const;

signals:
    void openChanged();

private:
    void SetOpen(bool v);
    void StartTournaExit();
    BasePlayer* SeatAt(int position) const;
    QQuickItem* RightButton(const QString& name) const;
    // Runs `step`; a failure goes to the error log and leaves the rest undone.
    template <class F>
    void Guarded(F&& step);

    QPointer<QObject> blindUpObject;
    QPointer<QQuickItem> soundButton;
    QPointer<QQuickItem> exitButton;
    ReadJSONPackets readPacket;
    WriteJSONPackets writePackets;
    RoutineId exitStep = 0;
};

}  // namespace cardroom
