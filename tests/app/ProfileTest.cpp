/*
 * Checks how a JSON text becomes a profile: given values are read by type, absent keys fall back
 * to defaults, and bad input yields no profile but a one-line error. Enum values are written as
 * names and read back as numbers.
 */
#include "app/Profile.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

TEST(ProfileTest, AbsentKeysKeepTheirDefaultsAndEnumsReadByName) {
    QString error;
    auto p = Profile::Parse(R"({"serverURL": "ws://127.0.0.1:8088", "connection": "GameServer", "platform": "browser",
                                "isPublic": true, "bundleVersion": 3})",
                            &error);
    ASSERT_TRUE(p) << qPrintable(error);
    EXPECT_EQ(p->Text("serverURL"), "ws://127.0.0.1:8088");
    EXPECT_EQ(p->Int("connection"), 0);
    // Names map to their place in the list, counted from 0: desktop, android, ios, browser gives 3
    // for browser.
    EXPECT_EQ(p->Int("platform"), 3);
    EXPECT_TRUE(p->Bool("isPublic"));
    EXPECT_EQ(p->Int("bundleVersion"), 3);
    EXPECT_FALSE(p->Bool("directGoGame"));
}

TEST(ProfileTest, RefusesWithOneLineNamingTheProblem) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "not valid JSON"},
        {"{\"serverURL\": ", "not valid JSON"},
        {"[1, 2]", "one JSON object"},
        {R"({"serverUrl": "x"})", "unknown key \"serverUrl\""},
        {R"({"isPublic": "yes"})", "\"isPublic\" must be true or false"},
        {R"({"bundleVersion": 1.5})", "\"bundleVersion\" must be a whole number"},
        {R"({"connection": "Live"})", "GameServer, TestServer, LocalServer"},
        {R"({"platform": 2})", "desktop, android, ios, browser"},
    };
    // Keys are case-sensitive, so serverUrl is refused although serverURL is known. An enum given
    // as a number is refused too, and the message lists the accepted names.
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(Profile::Parse(c.text, &error)) << c.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << c.text << " -> " << qPrintable(error);
        EXPECT_FALSE(error.contains(u'\n'));
    }
}

}  // namespace
}  // namespace cardroom
