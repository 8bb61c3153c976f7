// What a seat asks of the table widgets beside it: whether table chat is
// shown, whether an add-chips request is out, and the note that a seat move
// was asked for. The defaults stand for chat on and nothing pending; the
// table joins them to the chat line and the add-chips window.
#pragma once

#include <functional>

namespace cardroom {

struct SeatLinks {
    std::function<bool()> chatOn;
    std::function<bool()> addChipsPending;
    std::function<void()> seatMoveReserved;

    static SeatLinks& Instance();
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace cardroom
