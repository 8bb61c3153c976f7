// What the in-room menu needs of the table pieces beside it: the tournament
// overlay (absent at the Go-Stop table) and the add-chips window. Those
// components implement these; the menu holds them as the scene gives them.
#pragma once

namespace cardroom {

// Re-buy-ins a tournament player may take: the menu offers one while fewer
// are used, and the offer shows how many remain.
inline constexpr int kMaxReBuyIns = 3;

class TableOverlay {
public:
    virtual ~TableOverlay() = default;
    // The live ranking of tournament `seq`, opened when the table starts.
    virtual void OpenRealTimeRanking(int seq) = 0;
    // The re-buy-in offer.
    virtual void OpenRebuyin() = 0;
    // The panel that tells the player they are out of the tournament.
    virtual void TournaLoseOpen() = 0;
};

class AddChipsWindow {
public:
    virtual ~AddChipsWindow() = default;
    // Opens the window for the table on channel `index`.
    virtual void WindowOpen(int index) = 0;
};

}  // namespace cardroom
