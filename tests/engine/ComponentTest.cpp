/*
 * Loads small QML scenes through a SceneDriver and checks callback order, lookup by type and path,
 * load errors, templates, animations and clicks; the last test exercises the random generator
 * alone. The probe types ask for a child at Panel/Ok, so a source that uses one nests those two
 * items unless the missing child is the point of the test. Their registration has to come before a
 * source importing Test.Engine is loaded, which the fixture does for the suite. Load errors are
 * reached through static functions, not through a scene, so tests that count them clear the list
 * before loading and again at the end.
 */
#include "engine/Component.h"
#include "engine/Random.h"
#include "support/SceneDriver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QtQml>

namespace cardroom {
namespace {

// Logs its callbacks in the order they arrive. The child is looked up in Awake, so a probe without
// Panel/Ok adds a load error as its scene loads.
class Probe : public Component {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* row MEMBER row)
public:
    QStringList calls;
    QQuickItem* ok = nullptr;
    // Written directly by QML through the MEMBER property, with no setter; it stays null unless
    // the source assigns a Component.
    QQmlComponent* row = nullptr;
    void Awake() override {
        calls << "awake";
        ok = Require<QQuickItem>(u"Panel/Ok");
    }
    void Start() override { calls << "start"; }
    void OnShown() override { calls << "shown"; }
    void OnHidden() override { calls << "hidden"; }
    void Update(double) override {
        // A run of updates is logged as one entry, so the expected lists do not depend on how many
        // frames have passed.
        if (calls.isEmpty() || calls.last() != "update") calls << "update";
    }
};

class OtherProbe : public Probe {
    Q_OBJECT
};

// Declares what it may lack; a derived class adds to its base's list.
class SparseProbe : public Probe {
    Q_OBJECT
    Q_CLASSINFO("optionalChildren", "Badge Slot*")
};
// Qt keeps this entry and the base's under the same key, and a search by name stops at the most
// derived one. Badge and Slot* are therefore honoured here only if the base's entry is read too.
class SparserProbe : public SparseProbe {
    Q_OBJECT
    Q_CLASSINFO("optionalChildren", "Extra")
};

class ComponentTest : public ::testing::Test {
protected:
    // SparseProbe is left unregistered because no source creates it; it serves only as a base.
    static void SetUpTestSuite() {
        qmlRegisterType<Probe>("Test.Engine", 1, 0, "Probe");
        qmlRegisterType<OtherProbe>("Test.Engine", 1, 0, "OtherProbe");
        qmlRegisterType<SparserProbe>("Test.Engine", 1, 0, "SparserProbe");
    }
};

TEST_F(ComponentTest, CallbacksRunInOrderAndFollowVisibility) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Test.Engine
        Item {
            Probe { objectName: "probe"; Item { objectName: "Panel"; Item { objectName: "Ok" } } }
        })"));
    auto* p = qobject_cast<Probe*>(d.Find("probe"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ok, d.Find("probe/Panel/Ok"));
    // The load itself has already run a frame: an update is logged before the test steps any.
    EXPECT_EQ(p->calls, (QStringList{"awake", "start", "update"}));
    p->setVisible(false);
    // Three hidden frames add no update, so "hidden" is followed directly by "shown" in the list
    // below.
    d.Step(3);
    p->setVisible(true);
    d.Step();
    EXPECT_EQ(p->calls, (QStringList{"awake", "start", "update", "hidden", "shown", "update"}));
}

TEST_F(ComponentTest, FindsLiveComponentsByTypeIncludingDerivedOnes) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Test.Engine
        Item {
            Probe { objectName: "a"; Item { objectName: "Panel"; Item { objectName: "Ok" } } }
            OtherProbe { objectName: "b"; Item { objectName: "Panel"; Item { objectName: "Ok" } } }
        })"));
    EXPECT_EQ(Component::FindAll<Probe>().size(), 2);
    EXPECT_EQ(Component::FindAll<OtherProbe>().size(), 1);
    EXPECT_EQ(Component::FindFirst<OtherProbe>()->objectName(), "b");
    // No frame runs between the deletion and the searches, so a component must leave the live list
    // as it is destroyed.
    delete d.Find("b");
    EXPECT_EQ(Component::FindAll<Probe>().size(), 1);
    EXPECT_EQ(Component::FindFirst<OtherProbe>(), nullptr);
}

TEST_F(ComponentTest, AMissingRequiredChildFailsTheLoadWithItsPath) {
    Component::ClearLoadErrors();
    test::SceneDriver d;
    // The load still returns true; the missing child shows up in LoadErrors and as a warning.
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Test.Engine
        Item { objectName: "Root"; Probe { objectName: "probe" } })"));
    ASSERT_EQ(Component::LoadErrors().size(), 1);
    EXPECT_TRUE(Component::LoadErrors().first().contains("Root/probe/Panel/Ok"))
        << qPrintable(Component::LoadErrors().first());
    EXPECT_EQ(d.TakeWarnings().size(), 1);
    Component::ClearLoadErrors();
}

TEST_F(ComponentTest, OnlyChildrenTheClassDeclaresOptionalMayBeMissingWhenLookedUpLater) {
    Component::ClearLoadErrors();
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Test.Engine
        Item {
            objectName: "Root"
            SparserProbe { objectName: "probe"; Item { objectName: "Panel"; Item { objectName: "Ok" } } }
        })"));
    auto* p = qobject_cast<SparserProbe*>(d.Find("probe"));
    ASSERT_TRUE(p);
    // Slot3 and Slot/Text both match Slot*, so the star also spans a path separator.
    for (const char* optional : {"Badge", "Slot3", "Slot/Text", "Extra"})
        EXPECT_EQ(p->Child(QString::fromLatin1(optional)), nullptr) << optional;
    EXPECT_TRUE(Component::LoadErrors().isEmpty()) << qPrintable(Component::LoadErrors().join(", "));

    // A lookup made long after the load, of a child nobody declared optional,
    // is reported with its path once, however often it is made.
    EXPECT_EQ(p->Child(u"Panel/Close"), nullptr);
    EXPECT_EQ(p->Child(u"Panel/Close"), nullptr);
    EXPECT_EQ(p->Child(u"Badges"), nullptr) << "a name is not a prefix unless declared so";
    // Three failed lookups leave two errors: Panel/Close counts once for its two calls, and Badges
    // once.
    ASSERT_EQ(Component::LoadErrors().size(), 2) << qPrintable(Component::LoadErrors().join(", "));
    EXPECT_TRUE(Component::LoadErrors().first().contains("Root/probe/Panel/Close"));
    // A child of another type than asked for counts as missing.
    EXPECT_EQ(p->Child<Probe>(u"Panel/Ok"), nullptr);
    EXPECT_EQ(Component::LoadErrors().size(), 3);
    // One warning per distinct error: the four failed lookups gave three.
    EXPECT_EQ(d.TakeWarnings().size(), 3);
    Component::ClearLoadErrors();
}

TEST_F(ComponentTest, TemplatesGetTheirRequiredPropertiesAndParent) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Test.Engine
        Probe {
            objectName: "probe"
            Item { objectName: "Panel"; Item { objectName: "Ok" } }
            row: Component { Text { required property string label; text: label } }
        })"));
    auto* p = qobject_cast<Probe*>(d.Find("probe"));
    // A required property must have its value when the object is created, so label is passed along
    // instead of being set afterwards.
    QQuickItem* row = p->Instantiate(p->row, p->ok, {{"label", "한 줄"}});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->parentItem(), p->ok);
    EXPECT_EQ(row->property("text").toString(), "한 줄");
}

TEST_F(ComponentTest, QmlAnimationsFollowTheFrameClock) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        Item {
            Rectangle { objectName: "box"; width: 10; height: 10
                NumberAnimation on x { from: 0; to: 100; duration: 1000 } }
        })"));
    // Half of the 1000 ms should bring x to about 50. The tolerance of 6 equals 60 ms of
    // animation, a little under four frames at 60 per second.
    d.RunFor(0.5);
    const double mid = d.Find("box")->x();
    EXPECT_NEAR(mid, 50, 6);
    // The total is now 1.1 s, past the end, where x holds the final value exactly.
    d.RunFor(0.6);
    EXPECT_DOUBLE_EQ(d.Find("box")->x(), 100);
}

TEST_F(ComponentTest, ClickFailsOnACoveredButton) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        Item {
            property int clicks: 0
            MouseArea { objectName: "under"; width: 100; height: 100; onClicked: parent.clicks++ }
            MouseArea { objectName: "cover"; width: 100; height: 100 }
        })"));
    // Both areas fill the same square, and the later sibling is stacked on top.
    EXPECT_TRUE(d.Click("cover"));
    // Click reports a covered target as a test failure; the macro catches it and requires this
    // text in its message.
    EXPECT_NONFATAL_FAILURE(d.Click("under"), "covered by");
    EXPECT_EQ(d.Root()->property("clicks").toInt(), 0);
}

TEST(RandomTest, TheSameSeedGivesTheSameNumbersAndRangesHold) {
    auto& r = Random::Instance();
    r.Seed(7);
    std::vector<int> a;
    for (int i = 0; i < 100; ++i) a.push_back(r.Range(0, 10));
    // The generator is one shared instance, so seeding must rewind it completely, whatever was
    // drawn before.
    r.Seed(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(r.Range(0, 10), a[i]);
    for (int v : a) EXPECT_TRUE(v >= 0 && v < 10);
    // An empty integer range gives its lower bound. In the integer checks above the upper bound is
    // excluded, while the float check below admits it.
    EXPECT_EQ(r.Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const float f = r.Range(1.0f, 2.0f);
        EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
    }
}

}  // namespace
}  // namespace cardroom

#include "ComponentTest.moc"
