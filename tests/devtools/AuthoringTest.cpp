#include "devtools/Commands.h"
#include "devtools/authoring/AllStartSetting.h"
#include "devtools/authoring/InputToGLInput.h"
#include "devtools/authoring/KeySoundSetting.h"
#include "devtools/authoring/NullTextSetting.h"
#include "devtools/authoring/SceneWalk.h"
#include "devtools/authoring/TestCoord.h"
#include "devtools/authoring/UIInputFontSetting.h"
#include "devtools/authoring/UIScrollSetting.h"
#include "devtools/authoring/UISetting.h"
#include "shell/input/WebGLKorInputField.h"
#include "shell/packs/KeyButtonListener.h"
#include "shell/scene/ItemLook.h"
#include "support/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QFont>
#include <QStandardPaths>
#include <QTemporaryDir>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_DevtoolsPlugin)

namespace cardroom {
namespace {

using authoring::TakeReport;

class AuthoringTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            d.Load(QUrl::fromLocalFile(QStringLiteral(CARDROOM_FIXTURE_DIR "/AuthoringScreen.qml")), {640, 400}));
        TakeReport();
    }
    template <class T>
    T* Tool() {
        return Component::FindFirst<T>();
    }
    QList<QQuickItem*> Items(bool (*is)(const QQuickItem*)) {
        QList<QQuickItem*> out;
        for (QQuickItem* i : authoring::AllItems(d.Root()))
            if (is(i)) out.append(i);
        return out;
    }
    QString Family(const QString& name) { return d.Find(name)->property("font").value<QFont>().family(); }

    test::SceneDriver d;
};

TEST_F(AuthoringTest, ClickSoundsAreGivenToEveryButtonAndTakenAway) {
    auto* sounds = Tool<KeySoundSetting>();
    sounds->SetClickSound();
    for (const char* button : {"Ok", "Cancel"}) {
        KeyButtonListener* l = KeyButtonListener::Of(d.Find(button));
        ASSERT_TRUE(l) << button;
        EXPECT_EQ(l->clip, sounds->click) << button;
    }
    EXPECT_TRUE(TakeReport().contains(QStringLiteral("listener added: Screen/Buttons/Ok")));

    sounds->DeleteClickSound();
    EXPECT_FALSE(KeyButtonListener::Of(d.Find("Ok")));
    EXPECT_FALSE(KeyButtonListener::Of(d.Find("Cancel")));
    EXPECT_FALSE(d.Find("OldListener"));
    d.Screenshot(QStringLiteral("authoring-click-sounds"));
}

TEST_F(AuthoringTest, TextsWithoutAFontAreFoundThenGivenOne) {
    auto* fonts = Tool<NullTextSetting>();
    fonts->FindNullFont();
    EXPECT_EQ(TakeReport(),
              (QStringList{"---- plain texts ----", "Screen/PlainBare/", "---- rich texts ----", "Screen/RichBare/"}));
    EXPECT_FALSE(authoring::HasFont(d.Find("PlainBare")));

    fonts->SettingFont();
    EXPECT_EQ(Family("PlainBare"), "NanumGothic");
    EXPECT_EQ(Family("RichBare"), "NanumMyeongjo");
    TakeReport();
    fonts->FindNullFont();
    EXPECT_EQ(TakeReport().size(), 2) << "only the two headers";

    // Forced: the text that had its own font takes the plain one too.
    fonts->setFont = QStringLiteral("NanumMyeongjo");
    fonts->SettingForceFont();
    EXPECT_EQ(Family("PlainSet"), "NanumMyeongjo");
    auto* caption = d.Find("Ok")->property("contentItem").value<QQuickItem*>();
    EXPECT_EQ(caption->property("font").value<QFont>().family(), "NanumMyeongjo") << "a button's caption is plain";
}

TEST_F(AuthoringTest, AFontThatIsNotInstalledChangesNothing) {
    auto* fonts = Tool<NullTextSetting>();
    fonts->setFont = QStringLiteral("No Such Font 9");
    fonts->SettingForceFont();
    EXPECT_EQ(Family("PlainSet"), "NanumGothic");
    EXPECT_TRUE(TakeReport().contains(QStringLiteral("font \"No Such Font 9\" is not installed; nothing changed")));
}

TEST_F(AuthoringTest, GetParentNameGivesAtMostFiveNamesOutermostFirst) {
    EXPECT_EQ(NullTextSetting::GetParentName(d.Find("Notice/Panel/Body")), "Screen/Notice/Panel/Body/");
    EXPECT_EQ(NullTextSetting::GetParentName(d.Find("Screen")), "Screen/");
    Tool<UISetting>()->CreateWindows();
    EXPECT_EQ(NullTextSetting::GetParentName(d.Find("Notice/Panel/Window/Header/TextTitle")),
              "Notice/Panel/Window/Header/TextTitle/");
}

TEST_F(AuthoringTest, ScrollBarsAndViewsTakeTheLook) {
    auto* scrolls = Tool<UIScrollSetting>();
    scrolls->ChangeScrollBarSprites();
    scrolls->ChangeScrollBarWidth();
    scrolls->ChangeScrollRectSprite();
    d.Step();
    const QList<QQuickItem*> bars = Items(&authoring::IsScrollBar);
    ASSERT_EQ(bars.size(), 2);
    for (QQuickItem* bar : bars) {
        const bool horizontal = bar->property("orientation").toInt() == Qt::Horizontal;
        EXPECT_EQ(horizontal ? bar->height() : bar->width(), 14);
        auto* back = bar->property("background").value<QQuickItem*>();
        ASSERT_TRUE(back);
        QQuickItem* sprite = DirectChild(back, QStringLiteral("Sprite"));
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->property("source").toUrl(), scrolls->scrollBarBackSprite);
        auto* content = bar->property("contentItem").value<QQuickItem*>();
        QQuickItem* thumb = DirectChild(content->childItems().first(), QStringLiteral("Sprite"));
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->property("source").toUrl(), scrolls->scrollBarTumbSprite);
    }
    QQuickItem* backdrop = d.Find("List")->property("background").value<QQuickItem*>();
    if (!backdrop) backdrop = DirectChild(d.Find("List"), QStringLiteral("Backdrop"));
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->property("color").value<QColor>(), QColor("#ff336699"));
    d.Screenshot(QStringLiteral("authoring-scroll"));
}

TEST_F(AuthoringTest, DialogFramesAreRebuiltUnderTheirContentAndTitled) {
    Tool<UISetting>()->CreateWindows();
    EXPECT_FALSE(d.Find("Notice/Panel/OldWindow"));
    for (const auto& [dialog, title] : {std::pair{"Notice", "공지"}, std::pair{"Gift", "선물"}}) {
        QQuickItem* panel = d.Find(QStringLiteral("%1/Panel").arg(QLatin1String(dialog)));
        ASSERT_FALSE(panel->childItems().isEmpty());
        QQuickItem* frame = panel->childItems().first();
        EXPECT_EQ(frame->objectName(), "Window") << dialog;
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->width(), panel->width()) << "the template's own layout";
        EXPECT_EQ(d.Text(QStringLiteral("%1/Panel/Window/Header/TextTitle").arg(QLatin1String(dialog))),
                  QString::fromUtf8(title));
    }
    EXPECT_TRUE(d.Find("Notice/Panel/Body")) << "the dialog's content stays";

    // Run again: the new frame is named "Window", so it is the one replaced.
    Tool<UISetting>()->CreateWindows();
    int frames = 0;
    for (QQuickItem* c : d.Find("Notice/Panel")->childItems()) frames += c->objectName() == "Window";
    EXPECT_EQ(frames, 1);
    d.Screenshot(QStringLiteral("authoring-windows"));
}

TEST_F(AuthoringTest, AMissingTitleLeavesThatFrameUntitled) {
    auto* frames = Tool<UISetting>();
    frames->dialogTitles = {QStringLiteral("공지")};
    frames->CreateWindows();
    EXPECT_EQ(d.Text("Gift/Panel/Window/Header/TextTitle"), "");
    EXPECT_TRUE(TakeReport().contains(QStringLiteral(
        "frame rebuilt: Screen/Gift, title (no title given), exit Screen/Gift/Panel/Window/ButtonExit")));
}

TEST_F(AuthoringTest, PlainFieldsBecomeRichFieldsWithTheirSettings) {
    auto* inputs = Tool<UIInputFontSetting>();
    inputs->ChangeInputField();
    EXPECT_TRUE(Items(&authoring::IsPlainInputField).isEmpty());
    const QList<QQuickItem*> rich = Items(&authoring::IsRichInputField);
    ASSERT_EQ(rich.size(), 3);
    QQuickItem* name = d.Find("Form/Name");
    ASSERT_TRUE(authoring::IsRichInputField(name));
    EXPECT_EQ(name->property("maximumLength").toInt(), 8);
    EXPECT_EQ(name->width(), 180);
    EXPECT_TRUE(d.Visible("Form/Name/Text Area/Placeholder"));
    EXPECT_EQ(d.Text("Form/Name/Text Area/Placeholder"), "이름");
    QQuickItem* secret = d.Find("Form/Secret");
    EXPECT_EQ(secret->property("echoMode").toInt(), 2) << "Password";
    EXPECT_TRUE(secret->property("readOnly").toBool());
    EXPECT_EQ(secret->y(), 50);
    // Their order among the siblings is kept.
    EXPECT_EQ(d.Find("Form")->childItems(), (QList<QQuickItem*>{name, secret, d.Find("Form/Keep_Me")}));

    inputs->ChangeInputFieldFonts();
    EXPECT_EQ(Family("Form/Name/Text Area/Text"), "NanumGothic");
    auto* fonts = Tool<NullTextSetting>();
    fonts->SettingInputFontSize();
    EXPECT_EQ(d.Find("Form/Name/Text Area/Placeholder")->property("font").value<QFont>().pixelSize(), 22);
    EXPECT_EQ(d.Find("Form/Secret/Text Area/Text")->property("font").value<QFont>().pixelSize(), 22);
    d.Screenshot(QStringLiteral("authoring-input-fields"));
}

TEST_F(AuthoringTest, OldFieldsCanBeDeletedOutright) {
    Tool<UIInputFontSetting>()->DeleteOldInputFields();
    EXPECT_TRUE(Items(&authoring::IsPlainInputField).isEmpty());
    EXPECT_TRUE(d.Find("Form")->childItems().isEmpty());
}

TEST_F(AuthoringTest, FieldsWithoutAnUnderscoreGetTheKeyboardOnce) {
    auto* tool = Tool<InputToGLInput>();
    tool->Convert();
    tool->Convert();
    auto keyboards = [&](const char* field) {
        int n = 0;
        for (QQuickItem* c : d.Find(field)->childItems()) n += qobject_cast<WebGLKorInputField*>(c) != nullptr;
        return n;
    };
    EXPECT_EQ(keyboards("Form/Name"), 1);
    EXPECT_EQ(keyboards("Form/Secret"), 1);
    EXPECT_EQ(keyboards("Form/Keep_Me"), 0);
    EXPECT_TRUE(d.Find("Form/Name")->property("cursorDelegate").value<QObject*>());
    EXPECT_EQ(d.Find("Form/Name")->property("maximumLength").toInt(), 8);
}

// A stage whose camera looks along +z at the origin and sees 90° high: a
// sphere one unit right and up of the axis lies a twentieth of the height off
// the centre of the 200×100 canvas.
TEST(TestCoordTest, PlaceCentresTheRectangleOverTheSpheresProjection) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Engine
        import Cardroom.Devtools
        Item {
            Item {
                id: canvas
                x: 40; y: 30; width: 200; height: 100
                Stage3D {
                    id: stage
                    painted: false
                    anchors.fill: parent
                    cameraPosition: Qt.vector3d(0, 0, -10)
                    cameraTarget: Qt.vector3d(0, 0, 0)
                    fieldOfView: 90
                    Node3D { id: sphere; position: Qt.vector3d(1, 1, 0) }
                }
            }
            Item {
                x: 10; y: 5; width: 300; height: 200
                Rectangle { id: mark; objectName: "Mark"; width: 20; height: 10 }
            }
            TestCoord { objectName: "Coord"; rect2D: mark; sphere: sphere; canvas: canvas }
        }
    )",
                             {320, 240}));
    d.Step();
    auto* coord = Component::FindFirst<TestCoord>();
    ASSERT_TRUE(coord);
    ASSERT_TRUE(coord->Place());
    // The projection (0.525, 0.45) of the canvas is (105, 45) in it, (145, 75)
    // in the window and (135, 70) in the mark's parent; the mark is centred there.
    QQuickItem* mark = d.Find("Mark");
    EXPECT_NEAR(mark->x(), 125, 1e-3);
    EXPECT_NEAR(mark->y(), 65, 1e-3);
    EXPECT_TRUE(TakeReport().join(u'|').contains(QStringLiteral("TestCoord: viewport 0.525, 0.450")));

    // Behind the camera there is nothing to cover: the mark stays.
    coord->sphere->setPosition({0, 0, -20});
    EXPECT_FALSE(coord->Place());
    EXPECT_NEAR(mark->x(), 125, 1e-3);
}

class StartSettingTest : public AuthoringTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QStandardPaths::setTestModeEnabled(false);
        AllStartSetting::sceneName = QStringLiteral("AuthoringScreen");
        AuthoringTest::SetUp();
    }
    // The next test does not write into this test's folder, gone by then.
    void TearDown() override {
        AuthoringTest::TearDown();
        if (savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedDataHome);
    }
    QTemporaryDir data;
    QByteArray savedDataHome;
};

TEST_F(StartSettingTest, ShownStatesRoundTripThroughTheFile) {
    auto* starts = Tool<AllStartSetting>();
    EXPECT_FALSE(starts->SetObjs()) << "no file yet";

    d.Find("Gift")->setVisible(false);  // its panel is then hidden with it
    starts->GetObjs();
    d.Find("Gift")->setVisible(true);
    d.Find("Ok")->setVisible(false);
    EXPECT_TRUE(starts->SetObjs());
    EXPECT_FALSE(d.Find("Gift")->isVisible());
    EXPECT_TRUE(d.Find("Ok")->isVisible());
    // The panel was recorded hidden only through its parent: its own flag stays.
    d.Find("Gift")->setVisible(true);
    EXPECT_TRUE(d.Find("Gift/Panel")->isVisible());
}

TEST_F(StartSettingTest, UnknownPathsAreReportedAndBadLinesRefused) {
    const QString path = AllStartSetting::FilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    auto write = [&](const char* text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("Screen/Nothing:1\nScreen/Buttons/Ok:0\n");
    EXPECT_TRUE(Tool<AllStartSetting>()->SetObjs());
    EXPECT_TRUE(TakeReport().contains(QStringLiteral("Not Fund Obj:Screen/Nothing")));
    EXPECT_FALSE(d.Find("Ok")->isVisible());

    write("Screen/Buttons/Ok:1\nScreen/Buttons/Cancel:yes\n");
    EXPECT_FALSE(Tool<AllStartSetting>()->SetObjs());
    EXPECT_FALSE(d.Find("Ok")->isVisible()) << "a bad file changes nothing";

    AllStartSetting::sceneName = QStringLiteral("../outside");
    EXPECT_TRUE(AllStartSetting::FilePath().isEmpty());
}

TEST(DevtoolsCommands, UsageErrorsAndFailuresHaveTheirExitCodes) {
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    EXPECT_EQ(devtools::Run({"--help"}, out, err), 0);
    EXPECT_TRUE(outText.contains("author <Component.Action>"));
    EXPECT_EQ(devtools::Run({"author", "Nothing.Here", "--screen", "x.qml"}, out, err), 2);
    EXPECT_EQ(devtools::Run({"author", "UISetting.CreateWindows"}, out, err), 2);
    EXPECT_EQ(devtools::Run({"build", "delete", "/nonexistent/cardroom-tree"}, out, err), 1);
    EXPECT_EQ(devtools::Run({"frobnicate"}, out, err), 2);
}

TEST(DevtoolsCommands, AuthorRunsAnActionOnAScreenFileAndSavesAPicture) {
    QTemporaryDir dir;
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const QString shot = dir.filePath("shot.png");
    const int code = devtools::Run(
        {"author", "UISetting.CreateWindows", "--screen", CARDROOM_FIXTURE_DIR "/AuthoringScreen.qml", "--shot", shot},
        out, err);
    out.flush();
    err.flush();
    EXPECT_EQ(code, 0) << errText.toStdString();
    EXPECT_TRUE(outText.contains("CreateWindows: 2 of 2 dialogs")) << outText.toStdString();
    EXPECT_FALSE(QImage(shot).isNull());
}

}  // namespace
}  // namespace cardroom
