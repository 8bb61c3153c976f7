// The queued parser: one text per frame, dispatch by "protocol", failures
// reported to the caller and never put back.
#include "protocol/clientv2/ClientReadParser.h"

#include <gtest/gtest.h>

#include <deque>

namespace cardroom::ClientV2 {
namespace {

using Ostrel::FrameStep;

class ListQueue : public Ostrel::TextQueue {
public:
    void Push(std::string text) override { texts.push_back(std::move(text)); }
    bool Pop(std::string& text) override {
        if (texts.empty()) return false;
        text = std::move(texts.front());
        texts.pop_front();
        return true;
    }
    std::deque<std::string> texts;
};

class ParserTest : public ::testing::Test {
protected:
    ParserTest() {
        parser.S2CJoinRoom = [this](Short slot, Short, Short, Short) { slots.push_back(slot); };
    }
    ClientReadParser parser{"lobby", std::make_unique<ListQueue>()};
    std::vector<Short> slots;
};

struct RunCase {
    const char* what;
    std::string text;
    FrameStep step;
    std::vector<Short> slots;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.what;
}

class ParserRun : public ParserTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ParserRun, DispatchesByProtocol) {
    parser.Push(GetParam().text);
    EXPECT_EQ(parser.FrameMove(), GetParam().step);
    EXPECT_EQ(slots, GetParam().slots);
    EXPECT_EQ(parser.data, GetParam().text);
}

const std::string kJoinKeys = R"("slot":5,"roomindex":1,"roomdiv":2,"result":0})";
INSTANTIATE_TEST_SUITE_P(
    Texts, ParserRun,
    ::testing::Values(
        RunCase{"number", R"({"protocol":104,)" + kJoinKeys, FrameStep::Handled, {5}},
        RunCase{"number as text", R"({"protocol":"104",)" + kJoinKeys, FrameStep::Handled, {5}},
        RunCase{"number with fraction", R"({"protocol":103.6,)" + kJoinKeys, FrameStep::Handled, {5}},
        RunCase{"protocol anywhere",
                R"({"slot":5,"protocol":104,"roomindex":1,"roomdiv":2,"result":0})",
                FrameStep::Handled,
                {5}},
        RunCase{"null protocol is ignored", R"({"protocol":null,)" + kJoinKeys, FrameStep::Handled, {}},
        RunCase{"client number is ignored", R"({"protocol":3,)" + kJoinKeys, FrameStep::Handled, {}},
        RunCase{"unknown number is ignored", R"({"protocol":-104,)" + kJoinKeys, FrameStep::Handled, {}},
        RunCase{"message without callback", R"({"protocol":110,"flag":1,"msg":"m"})", FrameStep::Handled, {}},
        RunCase{"absent protocol fails", "{" + kJoinKeys, FrameStep::Failed, {}},
        RunCase{"protocol beyond 32 bits fails", R"({"protocol":4294967400,)" + kJoinKeys, FrameStep::Failed, {}},
        RunCase{"protocol as array fails", R"({"protocol":[104],)" + kJoinKeys, FrameStep::Failed, {}},
        RunCase{"slot 40000 fails the message",
                R"({"protocol":104,"slot":40000,"roomindex":1,"roomdiv":2,"result":0})",
                FrameStep::Failed,
                {}},
        RunCase{"slot 2.5 gives 2",
                R"({"protocol":104,"slot":2.5,"roomindex":1,"roomdiv":2,"result":0})",
                FrameStep::Handled,
                {2}},
        RunCase{"a missing key fails the message", R"({"protocol":104,"slot":5})", FrameStep::Failed, {}},
        RunCase{"not JSON", "protocol=104", FrameStep::Failed, {}}));

TEST_F(ParserTest, TakesOneTextPerFrameOldestFirst) {
    parser.Push(R"({"protocol":104,"slot":1,"roomindex":0,"roomdiv":0,"result":0})");
    parser.Push(R"({"protocol":104,"slot":1})");  // fails, and is not put back
    parser.Push(R"({"protocol":104,"slot":3,"roomindex":0,"roomdiv":0,"result":0})");
    EXPECT_EQ(parser.FrameMove(), FrameStep::Handled);
    EXPECT_EQ(slots, std::vector<Short>{1});
    EXPECT_EQ(parser.FrameMove(), FrameStep::Failed);
    EXPECT_EQ(parser.FrameMove(), FrameStep::Handled);
    EXPECT_EQ(slots, (std::vector<Short>{1, 3}));
    EXPECT_EQ(parser.FrameMove(), FrameStep::Empty);
    EXPECT_EQ(parser.data, "");
}

TEST_F(ParserTest, CallbackMayClearItsOwnField) {
    parser.S2CExitPlayerResult = [this](Short slot) {
        parser.S2CExitPlayerResult = nullptr;
        slots.push_back(slot);
    };
    parser.Push(R"({"protocol":116,"slot":4})");
    parser.Push(R"({"protocol":116,"slot":6})");
    EXPECT_EQ(parser.FrameMove(), FrameStep::Handled);
    EXPECT_EQ(parser.FrameMove(), FrameStep::Handled);
    EXPECT_EQ(slots, std::vector<Short>{4});
}

TEST(BaseReadParser, BaseRunHandlesNothing) {
    Ostrel::BaseReadParser parser("base", std::make_unique<ListQueue>());
    EXPECT_EQ(parser.Name, "base");
    EXPECT_EQ(parser.FrameMove(), FrameStep::Empty);
    parser.Push("anything");
    EXPECT_EQ(parser.FrameMove(), FrameStep::Handled);
    EXPECT_EQ(parser.data, "anything");
}

}  // namespace
}  // namespace cardroom::ClientV2
