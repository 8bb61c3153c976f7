// Records what the rules engine sends, packet by packet, for tests to search.
#pragma once

#include "gostop/engine/KMatgoOutput.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace cardroom::Matgo {

// One call, with its arguments split by kind into numbers and strings, each list in call order.
// Positions count within a list: for an EVENT_MSG the count is n[1], although it is the third
// argument.
struct Sent {
    std::string name;  // the packet name without "PT_MATGO_"
    std::vector<int> n;
    std::vector<std::string> text;
};

class SentPackets : public KMatgoOutput {
public:
    // Packets in the order sent, kept until Clear.
    std::vector<Sent> all;
    // Optional; runs inside the sending call, after the packet is stored. Its argument refers into
    // the vector above, so a handler that causes another packet must first copy what it still
    // needs, as growth can move the elements.
    std::function<void(const Sent&)> onSent;

    // Returns copies in sending order, so the result outlives Clear and later packets.
    std::vector<Sent> Named(const std::string& name) const {
        std::vector<Sent> out;
        std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](const Sent& s) { return s.name == name; });
        return out;
    }
    // Without a predicate the name alone decides. The null test has to come first, because calling
    // an empty std::function throws.
    bool Has(const std::string& name, std::function<bool(const Sent&)> pred = nullptr) const {
        return std::any_of(all.begin(), all.end(), [&](const Sent& s) { return s.name == name && (!pred || pred(s)); });
    }
    // Drops the packets but leaves the onSent handler in place.
    void Clear() { all.clear(); }

    void PT_MATGO_GIVECARDS(int first, const std::string& cards, const std::string& floor,
                            const std::string& mission) override {
        Add("GIVECARDS", {first}, {cards, floor, mission});
    }
    void PT_MATGO_SELECT_MSG(int slot, int type, const std::string& data) override {
        Add("SELECT_MSG", {slot, type}, {data});
    }
    // Recorded with both lists empty, so tests may look for the name but must not index into n or
    // text.
    void PT_MATGO_SELECT_MSG_DONE() override { Add("SELECT_MSG_DONE", {}, {}); }
    void PT_MATGO_SELECT_MYPAE(int slot) override { Add("SELECT_MYPAE", {slot}, {}); }
    void PT_MATGO_HIT_FLOOR(int slot, int starttype, int cardnum, int floorindex) override {
        Add("HIT_FLOOR", {slot, starttype, cardnum, floorindex}, {});
    }
    void PT_MATGO_EVENT_MSG(int type, const std::string& data, int count) override {
        Add("EVENT_MSG", {type, count}, {data});
    }
    void PT_MATGO_DECTOPLAYER(int slot, int cardnum) override { Add("DECTOPLAYER", {slot, cardnum}, {}); }
    void PT_MATGO_BOMB_ADDCARD(int slot, int card1, int card2, int card3, int bomb) override {
        Add("BOMB_ADDCARD", {slot, card1, card2, card3, bomb}, {});
    }
    void PT_MATGO_EAT_PAE(int type, int slot, int floorindex, int cardnum, int eatpos, int last) override {
        Add("EAT_PAE", {type, slot, floorindex, cardnum, eatpos, last}, {});
    }
    void PT_MATGO_SET_CARDMARK(int slot, const std::string& cardnum, const std::string& mark) override {
        Add("SET_CARDMARK", {slot}, {cardnum, mark});
    }
    // The flags sit at other positions than in FINAL_SCORE: 멍박 is n[3] here and n[6] there.
    void PT_MATGO_SCORE_INFO(int slot, int score, int 멍따, int 멍박, int 피박, int 광박, int buckCount, int shakeCount,
                             int goCount) override {
        Add("SCORE_INFO", {slot, score, 멍따, 멍박, 피박, 광박, buckCount, shakeCount, goCount}, {});
    }
    // n: slot, score1..4, score, 멍박, 피박, 광박, 고박, shakeCount, goCount, special, mission;
    // text: totalScore, totalMoney, 흔들기, 고횟수.
    void PT_MATGO_FINAL_SCORE(int slot, int score1, int score2, int score3, int score4, int score,
                              const std::string& totalScore, const std::string& totalMoney, int 멍박, int 피박,
                              int 광박, int 고박, int shakeCount, int goCount, const std::string& 흔들기,
                              const std::string& 고횟수, int special, int mission) override {
        // Tests find values by position, for example special at n[12], mission at n[13] and
        // totalMoney at text[1]. An argument inserted in the middle shifts those after it, so the
        // layout comment and the tests must change with it.
        Add("FINAL_SCORE",
            {slot, score1, score2, score3, score4, score, 멍박, 피박, 광박, 고박, shakeCount, goCount, special,
             mission},
            {totalScore, totalMoney, 흔들기, 고횟수});
    }
    void PT_MATGO_GAME_RESET() override { Add("GAME_RESET", {}, {}); }
    void PT_MATGO_FLOOR_EVENT(int floor, int type) override { Add("FLOOR_EVENT", {floor, type}, {}); }
    void PT_MATGO_USER_MONEY(int slot, int type, int money) override { Add("USER_MONEY", {slot, type, money}, {}); }
    void PT_MATGO_GUKJIN_MOVE(int slot, int source, int target, int type) override {
        Add("GUKJIN_MOVE", {slot, source, target, type}, {});
    }
    void PT_MATGO_ARRANGE_FLOOR() override { Add("ARRANGE_FLOOR", {}, {}); }

private:
    // Stores before notifying, so a handler that searches the record already finds the packet it
    // is told about.
    void Add(std::string name, std::vector<int> n, std::vector<std::string> text) {
        all.push_back({std::move(name), std::move(n), std::move(text)});
        if (onSent) onSent(all.back());
    }
};

}  // namespace cardroom::Matgo
