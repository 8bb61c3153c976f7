#include "engine/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/stage/Node3D.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace cardroom {
namespace {

constexpr float kThickness = 0.25f;

// Chips dropped as a bet drops them: the i-th at (x, 2 + 0.8 i, z) with x
// and z jittered by up to 0.4, into a world stepped by hand.
class ChipDrop {
public:
    ChipDrop() { world.setRunning(false); }
    Node3D* Chip(QVector3D at) {
        auto* chip = new Node3D(&root);
        chip->setShape(Node3D::Shape::Chip);
        chip->setRadius(0.5);
        chip->setThickness(kThickness);
        chip->setPosition(at);
        RigidBody::Attach(chip, &world);
        return chip;
    }
    void DropStack(int count) {
        Random& r = Random::Instance();
        for (int i = 0; i < count; ++i) {
            const float x = r.Range(-0.4f, 0.4f), z = r.Range(-0.4f, 0.4f);
            chips.push_back(Chip({x, 2 + 0.8f * float(i), z}));
        }
    }
    // Frames of 1/60 s until no body is awake; the seconds that took, or -1.
    double Settle(double maxSeconds = 5) {
        for (int frame = 0; frame < int(maxSeconds * 60); ++frame) {
            if (world.AwakeCount() == 0) return frame / 60.0;
            world.Advance(1.0 / 60);
        }
        return -1;
    }
    std::vector<QVector3D> Positions() const {
        std::vector<QVector3D> out;
        for (Node3D* c : chips) out.push_back(c->worldPosition());
        return out;
    }

    PhysicsWorld world;
    Node3D root;
    std::vector<Node3D*> chips;
};

TEST(PhysicsWorldTest, TenChipsComeToRestOnTheFeltAndStayFrozen) {
    Random::Instance().Seed(3);
    ChipDrop drop;
    drop.DropStack(10);
    const double rest = drop.Settle();
    ASSERT_GE(rest, 0) << "still moving after 5 s";
    EXPECT_LT(rest, 3.0);

    float lowest = 1e9f;
    for (QVector3D p : drop.Positions()) {
        EXPECT_GT(p.y(), kThickness / 2 - 0.02f) << "sank into the felt";
        EXPECT_LT(p.y(), 10 * kThickness + 0.1f) << "floating";
        EXPECT_LT(std::hypot(p.x(), p.z()), 3.f) << "slid away from the stack";
        lowest = std::min(lowest, p.y());
    }
    EXPECT_NEAR(lowest, kThickness / 2, 0.03) << "the bottom chip lies on the felt";

    // Nothing awake: frames step nothing.
    const long long steps = drop.world.StepCount();
    for (int i = 0; i < 30; ++i) drop.world.Advance(1.0 / 60);
    EXPECT_EQ(drop.world.StepCount(), steps);

    // Frozen without colliders: they keep their places, and a later chip
    // dropped onto them falls through to the felt.
    for (Node3D* c : drop.chips) {
        c->body()->setKinematic(true);
        c->body()->setColliderEnabled(false);
    }
    const auto frozen = drop.Positions();
    Node3D* late = drop.Chip({0, 2, 0});
    ASSERT_GE(drop.Settle(), 0);
    for (int i = 0; i < 120; ++i) drop.world.Advance(1.0 / 60);
    EXPECT_EQ(drop.Positions(), frozen);
    EXPECT_NEAR(late->worldPosition().y(), kThickness / 2, 0.03);
}

TEST(PhysicsWorldTest, TheSameSeedGivesTheSameRestingPlaces) {
    auto run = [](std::uint64_t seed) {
        Random::Instance().Seed(seed);
        ChipDrop drop;
        drop.DropStack(10);
        EXPECT_GE(drop.Settle(), 0);
        return drop.Positions();
    };
    const auto first = run(11);
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

TEST(PhysicsWorldTest, FrozenBodiesHoldOthersAndFreeOnesTakeAVelocity) {
    ChipDrop drop;
    Node3D* platform = drop.Chip({0, 1, 0});
    platform->body()->setKinematic(true);  // frozen, collider still on
    Node3D* onTop = drop.Chip({0, 3, 0});
    ASSERT_GE(drop.Settle(), 0);
    EXPECT_NEAR(onTop->worldPosition().y(), 1 + kThickness, 0.03);
    EXPECT_EQ(platform->worldPosition(), QVector3D(0, 1, 0));

    // A frozen body moves with its node (a stack carried by its root).
    drop.root.setPosition({5, 0, 0});
    Node3D* third = drop.Chip({0, 3, 0});  // lands at x 5, on the carried platform
    ASSERT_GE(drop.Settle(), 0);
    EXPECT_NEAR(third->worldPosition().y(), 1 + kThickness, 0.03);

    Node3D* pushed = drop.Chip({-5, kThickness / 2, 0});
    pushed->body()->setVelocity({4, 0, 0});
    drop.world.Advance(0.25);
    EXPECT_GT(pushed->worldPosition().x(), -4.6f);
    EXPECT_NEAR(pushed->worldPosition().z(), 0, 0.05);

    // Thawed, the platform falls to the felt.
    platform->body()->setKinematic(false);
    ASSERT_GE(drop.Settle(), 0);
    EXPECT_LT(platform->worldPosition().y(), 2 * kThickness);
}

}  // namespace
}  // namespace cardroom
