#include "app/Profile.h"

#include <gtest/gtest.h>
#include <QDir>

namespace cardroom {
namespace {

// Every profile that ships with the project loads.
TEST(ProfilesInRepoTest, EveryShippedProfileLoads) {
    const QDir dir(QStringLiteral(CARDROOM_SOURCE_DIR "/profiles"));
    const auto files = dir.entryList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& f : files) {
        QString error;
        EXPECT_TRUE(Profile::Load(dir.filePath(f), &error)) << qPrintable(f) << ": " << qPrintable(error);
    }
}

}  // namespace
}  // namespace cardroom
