/*
 * Loads the profiles shipped in the source tree, so a mistyped key or value in one of them fails
 * here. For the browser profile it also follows the page address to the login hidden in its launch
 * parameter.
 */
#include "app/Profile.h"
#include "app/RunProfile.h"
#include "shell/startup/URLParameters.h"

#include <gtest/gtest.h>
#include <QDir>

namespace cardroom {
namespace {

// Every profile that ships with the project loads.
TEST(ProfilesInRepoTest, EveryShippedProfileLoads) {
    const QDir dir(QStringLiteral(CARDROOM_SOURCE_DIR "/profiles"));
    const auto files = dir.entryList({QStringLiteral("*.json")}, QDir::Files);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& f : files) {
        QString error;
        EXPECT_TRUE(Profile::Load(dir.filePath(f), &error)) << qPrintable(f) << ": " << qPrintable(error);
    }
}

// The browser profile's page carries the stand-in's test account under its key.
TEST(ProfilesInRepoTest, BrowserProfileLaunchesTheTestAccount) {
    QString error;
    const auto profile = Profile::Load(QStringLiteral(CARDROOM_SOURCE_DIR "/profiles/browser-local.json"), &error);
    ASSERT_TRUE(profile) << qPrintable(error);
    RunProfile::Set(*profile);
    // The search part is the eighth field of the components. With fewer fields value(7) gives an
    // empty string instead of failing.
    const QString search = URLParameters::AddressComponentsOf(URLParameters::PageAddress()).split('|').value(7);
    const auto login = LaunchLogin::FromLaunchParameter(LaunchLogin::LaunchParameterOf(search));
    // The defaults return before the assertion, which would otherwise leave the browser profile
    // set for later tests.
    RunProfile::Set(Profile::Defaults());
    ASSERT_TRUE(login);
    EXPECT_EQ(login->userID, "tester");
    EXPECT_EQ(login->password, "test1234");
}

}  // namespace
}  // namespace cardroom
