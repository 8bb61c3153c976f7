// The deal: the hole cards fly one at a time from the deck to every seat in
// the hand, card 0 to all before card 1 to any, then fade back to rest and
// the seats show their hands.
#pragma once

#include "engine/Routine.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cardroom {

class DealSeat;
class GameSlot;
class LnCardCtrl;
class Node3D;

// A deal packet (two or four cards) as the deal reads it.
struct DealInfo {
    int first = 0;
    std::optional<int> dealer;              // server seat; none when the text is no number
    std::array<int, 9> slot{};              // server seat + 1; 0 or less: empty
    std::vector<std::array<int, 9>> cards;  // one row per card of the hand
    std::array<double, 9> addmoney{};

    // Reads S_PT_HM_CARD_GIVE and S_PT_HM_OMAHA_CARD_GIVE alike.
    template <class P>
    static DealInfo From(const P& p);
};

// The deal's pace for the card-speed setting.
struct DealTiming {
    double perCard;
    double final;
    float tscale;
    static DealTiming For(int cardGiveSpeed);
};

class CardDeal : public QObject {
    Q_OBJECT
public:
    explicit CardDeal(QObject* parent = nullptr);
    ~CardDeal() override;

    QPointer<GameSlot> gameSlot;
    QPointer<Node3D> decPos;  // the deck the cards fly from
    // The seat at a screen index, or nullptr.
    std::function<DealSeat*(int)> seatAt;
    // The player's own server seat.
    std::function<int()> mySlot;

    bool cardGive = false;
    int firstNum = 0;
    std::vector<QPointer<LnCardCtrl>> dealt;

    // The two-card and the four-card deal; each deals as many cards as it
    // names, of the rows the packet carries.
    Routine GiveCardNoraml(DealInfo info);
    Routine GiveCardOmaha(DealInfo info);
    // Starts the deal of as many cards as `info` carries; a deal that lists a
    // seat beyond the table is dropped.
    void Start(DealInfo info);
    bool SeatsInRange(const DealInfo& info) const;
    // The hand reset: stops a deal half-way and clears `cardGive`, so that
    // the next deal packet is not ignored.
    void Reset();

    // Resting height of card k of an n-card hand.
    static float RestHeight(int k, int n);

private:
    Routine GiveCard(DealInfo info, std::size_t cards);
    DealSeat* SeatOfServer(int server) const;
    int ScreenOf(int server) const;
};

template <class P>
DealInfo DealInfo::From(const P& p) {
    DealInfo d;
    d.first = int(p.first);
    const std::string dealer(p.dealer);
    int v = 0;
    const auto [end, ec] = std::from_chars(dealer.data(), dealer.data() + dealer.size(), v);
    if (ec == std::errc() && end != dealer.data()) d.dealer = v;
    for (std::size_t i = 0; i < 9; ++i) {
        d.slot[i] = int(p.slot[i]);
        d.addmoney[i] = double(p.addmoney[i]);
    }
    auto row = [](const auto& a) {
        std::array<int, 9> r{};
        for (std::size_t i = 0; i < 9; ++i) r[i] = int(a[i]);
        return r;
    };
    d.cards.push_back(row(p.card1));
    d.cards.push_back(row(p.card2));
    if constexpr (requires {
                      p.card3;
                      p.card4;
                  }) {
        d.cards.push_back(row(p.card3));
        d.cards.push_back(row(p.card4));
    }
    return d;
}

}  // namespace cardroom
