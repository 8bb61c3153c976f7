// Test helpers for tables and tournaments: a host on a virtual clock that
// records what each client is sent, and cards written as "As Td".
#pragma once

#include "Tourney.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace cardroom::standin::poker {

inline std::vector<Card> Parse(const std::string& text) {
    std::vector<Card> cards;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const int rank = static_cast<int>(std::string("23456789TJQKA").find(word[0])) + 2;
        cards.push_back(MakeCard(static_cast<int>(std::string("shdc").find(word[1])), rank));
    }
    return cards;
}

// Records what each client is sent and runs the table's timers on a clock of its own.
class FakeHost : public TourneyHost {
public:
    void Send(int client, const Json& packet) override { sent[client].push_back(packet); }
    void After(milliseconds delay, std::function<void()> run) override { timers.emplace(now + delay, std::move(run)); }
    void HandEnded(Table&) override { ++handsEnded; }
    bool Charge(const std::string& userId, std::int64_t amount) override {
        charged[userId] += amount;
        return true;
    }
    void Pay(const std::string& userId, std::int64_t amount) override { paid[userId] += amount; }
    void Finished(Tourney&, const std::vector<std::string>& places) override { ranking = places; }

    void Run(milliseconds span) {
        const milliseconds end = now + span;
        while (!timers.empty() && timers.begin()->first <= end) {
            auto it = timers.begin();
            now = it->first;
            auto run = std::move(it->second);
            timers.erase(it);
            run();
        }
        now = end;
    }
    // The packets of one number sent to a client, in order.
    std::vector<Json> Of(int client, int protocol) const {
        std::vector<Json> found;
        if (!sent.contains(client)) return found;
        for (const Json& p : sent.at(client))
            if (p["protocol"] == protocol) found.push_back(p);
        return found;
    }
    Json Last(int client, int protocol) const {
        const auto all = Of(client, protocol);
        return all.empty() ? Json{} : all.back();
    }

    std::map<int, std::vector<Json>> sent;
    std::multimap<milliseconds, std::function<void()>> timers;
    milliseconds now{0};
    int handsEnded = 0;
    std::map<std::string, std::int64_t> charged, paid;
    std::vector<std::string> ranking;
};

inline Pacing Quick() {
    Pacing p;
    p.houseThink = milliseconds(10);
    p.deal = milliseconds(10);
    p.street = milliseconds(10);
    p.handPause = milliseconds(1000);
    p.turnLimit = milliseconds(5000);
    p.grace = milliseconds(500);
    return p;
}

inline Player Human(int client, std::int64_t stack) {
    Player player;
    player.userId = std::string("u").append(std::to_string(client));
    player.nick = std::string("p").append(std::to_string(client));
    player.client = client;
    player.stack = stack;
    return player;
}

}  // namespace cardroom::standin::poker
