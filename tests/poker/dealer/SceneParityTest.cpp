// The test scenes stand in for parts of the real poker table. A component of
// a test scene may lack parts of the real one, but it never carries a named
// child that the same component on the real table lacks: a test that passed
// on such a child would pass on a part that no player meets.
#include "DealerFixture.h"
#include "engine/Component.h"
#include "poker/dealer/DealerCtrl.h"
#include "shell/state/MyInfo.h"
#include "support/SceneDriver.h"

#include <QMap>
#include <QSet>
#include <memory>

namespace cardroom::test {
namespace {

// Every component's class with the paths of the named children it can reach
// by path: each step a named child, as Component::Child walks them.
using Parts = QMap<QString, QSet<QString>>;

QList<QObject*> ChildrenOf(const QObject* o) {
    QList<QObject*> out;
    if (const auto* item = qobject_cast<const QQuickItem*>(o))
        for (QQuickItem* c : item->childItems()) out.append(c);
    for (QObject* c : o->children())
        if (!out.contains(c)) out.append(c);
    return out;
}

void NamedBelow(const QObject* o, const QString& prefix, QSet<QString>& out) {
    for (const QObject* c : ChildrenOf(o)) {
        if (c->objectName().isEmpty()) continue;
        const QString path = prefix.isEmpty() ? c->objectName() : prefix + u'/' + c->objectName();
        out.insert(path);
        NamedBelow(c, path, out);
    }
}

// Names anywhere below, as a look-up by name finds them: "*/Name".
void AnyBelow(const QObject* o, QSet<QString>& out) {
    for (const QObject* c : ChildrenOf(o)) {
        if (!c->objectName().isEmpty()) out.insert(QStringLiteral("*/") + c->objectName());
        AnyBelow(c, out);
    }
}

// The C++ class under a QML type made from it.
QString CppClass(const QObject* o) {
    const QMetaObject* m = o->metaObject();
    while (m->superClass() && QByteArray(m->className()).contains("_QML")) m = m->superClass();
    return QString::fromLatin1(m->className());
}

// The panel that a seat's hole cards are bound to: the real seat's "Panel",
// a card test's plain seat item.
bool HoldsHand(const QObject* o) {
    bool open = false, back = false;
    for (const QObject* c : ChildrenOf(o)) {
        open = open || c->objectName() == u"OpenCards";
        back = back || c->objectName() == u"BackCards";
    }
    return open && back;
}

void Collect(const QObject* o, Parts& parts) {
    if (const auto* c = qobject_cast<const Component*>(o)) {
        QSet<QString>& paths = parts[CppClass(c)];
        NamedBelow(c, {}, paths);
        AnyBelow(c, paths);
    }
    if (HoldsHand(o)) {
        QSet<QString>& paths = parts[QStringLiteral("the seat's card panel")];
        NamedBelow(o, {}, paths);
        AnyBelow(o, paths);
    }
    for (const QObject* c : ChildrenOf(o)) Collect(c, parts);
}

class SceneParityTest : public DealerTest {
protected:
    // The real table at nine seats, wide, with its seats made.
    Parts RealTable() {
        GameSlot& s = Slot();
        s.GameReset();
        s.sitCount = 9;
        s.slot = 4;
        MyInfo::Instance().tournaMent = false;
        SceneDriver d;
        EXPECT_TRUE(d.LoadSource("import Cardroom.Poker\nGameCtrlPanel {}\n"));
        auto* dealer = qobject_cast<DealerCtrl*>(d.Find("Dealer"));
        EXPECT_TRUE(dealer && d.RunUntil([&] { return dealer->IsLoadDone(); }, 2));
        Parts parts;
        Collect(d.Window()->contentItem(), parts);
        return parts;
    }
    static Parts TestScene(const char* file) {
        SceneDriver d;
        EXPECT_TRUE(d.Load(QUrl::fromLocalFile(QStringLiteral(POKER_TEST_SCENES "/") + QString::fromLatin1(file))))
            << file;
        d.Step(2);
        Parts parts;
        Collect(d.Window()->contentItem(), parts);
        // Loaded without its test's set-up, a scene may complain; only its parts count here.
        d.TakeWarnings();
        return parts;
    }
};

TEST_F(SceneParityTest, TestScenesCarryNoChildThatTheRealTableLacks) {
    const Parts real = RealTable();
    ASSERT_TRUE(real.contains("cardroom::PlayerCtrl") && real.contains("cardroom::DealerCtrl") &&
                real.contains("the seat's card panel"))
        << QStringList(real.keys()).join(' ').toStdString();
    for (const char* scene : {"CardTable.qml", "DealerScene.qml", "SeatTable.qml", "TableScene.qml", "SideScene.qml"}) {
        const Parts parts = TestScene(scene);
        for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
            if (!real.contains(it.key())) continue;  // a part the real table builds otherwise
            const QSet<QString>& has = real[it.key()];
            for (const QString& path : it.value()) {
                if (path.startsWith(u'*')) continue;
                // A child named at the top is also found by name deeper down.
                const bool found = has.contains(path) || (!path.contains(u'/') && has.contains("*/" + path));
                EXPECT_TRUE(found) << scene << ": " << it.key().toStdString() << " carries " << path.toStdString()
                                   << ", which the real table lacks";
            }
        }
    }
}

}  // namespace
}  // namespace cardroom::test
