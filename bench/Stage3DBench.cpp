// A frame of the 3D table with 200 chips in the air and 20 cards, drawn by
// the software backend at 1280×720: physics at 240 Hz, the stage's layout
// and the render, as a frame of the game pays them.
#include "engine/FrameClock.h"
#include "engine/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)

namespace {

using namespace cardroom;

constexpr int kChips = 200;
constexpr int kCards = 20;

const char* kScene = R"(
import QtQuick
import QtQuick.Window
import Cardroom.Engine
Window {
    width: 1280; height: 720; visible: true; color: "#0f1a17"
    PhysicsWorld { id: physics }
    Stage3D {
        objectName: "Stage"
        anchors.fill: parent
        physics: physics
        cameraPosition: Qt.vector3d(0, 26, -27)
        cameraTarget: Qt.vector3d(0, 0, -2.5)
        fieldOfView: 40
        Node3D {
            layer: -1; shape: Node3D.Picture; front: "ASSETS/Felt/0_green.png"; size: Qt.size(48, 27)
            eulerAngles: Qt.vector3d(90, 0, 0)
        }
    }
}
)";

bool EnsureApp() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QSG_RENDER_LOOP", "basic");
        new QGuiApplication(argc, argv);
    }
    return true;
}

class Table {
public:
    Table() {
        FrameClock::Instance().RunManual();
        QString assets = qEnvironmentVariable("CARDROOM_ASSET_DIR");
        if (assets.isEmpty()) assets = QStringLiteral(CARDROOM_BUILD_ASSET_DIR);
        base_ = QUrl::fromLocalFile(assets).toString();
        engine_.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine_);
        component.setData(QByteArray(kScene).replace("ASSETS", base_.toUtf8()), QUrl());
        window_.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window_) qFatal("%s", qPrintable(component.errorString()));
        window_->show();
        QCoreApplication::processEvents();
        stage_ = window_->findChild<Stage3D*>(QStringLiteral("Stage"));

        const QString faces[] = {"0_1", "1_10", "2_100", "3_1K", "4_10K", "5_100K"};
        for (int i = 0; i < kCards; ++i) {
            auto* card = new Node3D(stage_);
            card->setShape(Node3D::Shape::Picture);
            card->setSize({2.4, 3.36});
            card->setFront(QUrl(base_ + QStringLiteral("/Cards1/%1.png").arg(i, 2, 10, QChar('0'))));
            card->setBack(QUrl(base_ + "/CardBack/0.png"));
            card->setPosition({-15 + 1.6f * float(i), 0.01f, float(i % 4) * 3 - 6});
            card->setEulerAngles({i % 3 ? 90.f : -90.f, float(i * 17 % 40 - 20), 0});
            stage_->addNode(card);
        }
        for (int i = 0; i < kChips; ++i) {
            auto* chip = new Node3D(stage_);
            chip->setShape(Node3D::Shape::Chip);
            chip->setRadius(0.75);
            chip->setThickness(0.22);
            chip->setFront(QUrl(base_ + "/Chips/" + faces[i % 6] + ".png"));
            chip->setEdge(QUrl(base_ + "/ChipEdge/" + faces[i % 6] + ".png"));
            stage_->addNode(chip);
            RigidBody::Attach(chip, stage_->physics());
            chips_.push_back(chip);
        }
        Drop(kChips);
        Frame();
    }

    // The first `moving` chips back in the air over one of twenty stacks; the
    // others lie frozen in those stacks, as earlier bets do.
    void Drop(int moving) {
        Random& r = Random::Instance();
        for (int i = 0; i < kChips; ++i) {
            Node3D* chip = chips_[std::size_t(i)];
            const bool falls = i < moving;
            chip->body()->setKinematic(!falls);
            chip->body()->setColliderEnabled(falls);
            const int stack = i % 20, level = i / 20;
            const float y = falls ? 2 + 0.8f * float(level) : 0.11f + 0.22f * float(level);
            const float jitter = falls ? 0.4f : 0.05f;
            chip->setPosition(QVector3D(float(stack % 5) * 6 - 12, y, float(stack / 5) * 4 - 7) +
                              QVector3D(r.Range(-jitter, jitter), 0, r.Range(-jitter, jitter)));
            chip->setEulerAngles(falls ? QVector3D(r.Range(-10.f, 10.f), 0, r.Range(-10.f, 10.f)) : QVector3D());
            if (falls) chip->body()->setVelocity({0, -2, 0});
        }
    }

    // One frame: the clock's step (physics and layout), then a render of the
    // whole window, which costs at least what the window's own repaint of
    // the changed part does.
    void Frame() {
        FrameClock::Instance().Step(1.0 / 60);
        benchmark::DoNotOptimize(window_->grabWindow());
    }

    int Awake() const { return stage_->physics()->AwakeCount(); }
    void PhysicsOnly() { stage_->physics()->Advance(1.0 / 60); }
    void LayoutOnly() { stage_->Layout(); }

private:
    bool app_ = EnsureApp();  // before the engine
    QString base_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    Stage3D* stage_ = nullptr;
    std::vector<Node3D*> chips_;
};

Table& TheTable() {
    static Table table;
    return table;
}

// The whole frame: physics, layout and the software render, with all 200
// chips in flight (the worst case) or 40 of them (a pot of four stacks).
void BM_TableFrame(benchmark::State& state) {
    Table& t = TheTable();
    int frame = 0;
    long awake = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) t.Drop(int(state.range(0)));  // chips stay in flight
        t.Frame();
        awake += t.Awake();
    }
    state.counters["awake_chips"] = double(awake) / double(std::max(frame, 1));
}
BENCHMARK(BM_TableFrame)->Arg(kChips)->Arg(40)->Unit(benchmark::kMillisecond);

// Physics alone: a frame's four fixed steps of 200 falling chips.
void BM_TablePhysics(benchmark::State& state) {
    Table& t = TheTable();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) t.Drop(kChips);
        t.PhysicsOnly();
    }
}
BENCHMARK(BM_TablePhysics)->Unit(benchmark::kMillisecond);

// The stage's projection and depth sort alone, for 220 nodes.
void BM_TableLayout(benchmark::State& state) {
    Table& t = TheTable();
    for (auto _ : state) t.LayoutOnly();
}
BENCHMARK(BM_TableLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
