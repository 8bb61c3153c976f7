// The main of every test program: a GUI application without a display, the
// frame clock stepped by hand and random numbers seeded.
#include "engine/FrameClock.h"
#include "engine/Input.h"
#include "engine/Random.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Every test draws the same random numbers whether it runs alone or after
// others in the same program: the chips' scatter, the deal's jitter and the
// like then depend on the test alone, not on the order the tests ran in.
class SeedEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { cardroom::Random::Instance().Seed(1); }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    // Test discovery passes on only the first variable of the tests' ENVIRONMENT,
    // so the rendered assets of this build are the fallback here too.
    if (qEnvironmentVariableIsEmpty("CARDROOM_ASSET_DIR")) qputenv("CARDROOM_ASSET_DIR", CARDROOM_BUILD_ASSET_DIR);
    // The clips the screens play go nowhere unless a test records them.
    if (qEnvironmentVariableIsEmpty("CARDROOM_NO_AUDIO")) qputenv("CARDROOM_NO_AUDIO", "1");
    // Stored settings and logs of a test run never touch the user's own folders.
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("CARDROOM_KEEP_XDG")) {
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        qputenv("XDG_STATE_HOME", (home.path() + "/state").toUtf8());
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QDir().mkpath(home.path() + "/runtime");
        QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toUtf8());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    cardroom::FrameClock::Instance().RunManual();
    cardroom::Input::Instance().Attach();
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeedEachTest);
    return RUN_ALL_TESTS();
}
