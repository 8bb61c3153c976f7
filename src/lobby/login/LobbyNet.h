// What the login screens call of the game channels, the web root, the screens
// and the application, in one place: by default the connection manager, the
// web root and the scene manager. Tests replace any of these.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace cardroom {

class GameSlot;

struct LobbyNet {
    // Sends one text on channel `chanel`; dropped when it is not connected.
    std::function<void(const QString& data, int chanel)> send;
    std::function<bool(int chanel)> connected;
    // The table state of every channel, indexed by channel number.
    std::function<QList<GameSlot*>()> gameSlots;
    // The web root followed by `page`.
    std::function<QString(const QString& page)> makeURL;
    // Switches to screen `off` (0 start, 1 lobby, 2 table), after the fade when `fade`.
    std::function<void(int off, bool fade)> changeScene;
    std::function<void()> quit;

    static LobbyNet& Instance();
    static void Reset();

    // The channel's GameSlot, or nullptr.
    GameSlot* Slot(int chanel) const;
};

// The alert box with `text` and its one OK; `ok` runs on OK or close.
void LobbyAlert(const QString& text, std::function<void()> ok = {});
// The confirm box; `ok` runs on OK only.
void LobbyConfirm(const QString& text, const QString& okText, std::function<void()> ok);

}  // namespace cardroom
