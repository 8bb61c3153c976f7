// What the deal and the pot moves need of a seat view; the seat view
// implements it, tests fake it.
#pragma once

namespace cardroom {

class SeatCards;

class DealSeat {
public:
    virtual ~DealSeat() = default;
    virtual bool IsReady() const = 0;
    virtual void SetReady(bool ready) = 0;
    // Shows the away toggle of the player's own seat.
    virtual void OnAwayToggle() = 0;
    // The dealer mark.
    virtual void SetBoss(bool boss) = 0;
    // Puts `money` into the seat's bet stacks.
    virtual void PutChip(double money) = 0;
    virtual SeatCards& Cards() = 0;
    // The sum of the seat's five bet stacks.
    virtual double GetTotalChipMoney() const = 0;
    // The seat's last bet total.
    virtual double LastChipMoney() const = 0;
    // Sends the seat's bet stacks to the pot anchor of `stage`.
    virtual void ChipsToDealer(int stage) = 0;
};

}  // namespace cardroom
