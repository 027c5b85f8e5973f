// The physics layer drives the mini-games: these tests pin what a game relies
// on (force and torque units, the shapes, triggers, callbacks after the step,
// the latched pointer, repeatable poses) by stepping worlds by hand.
#include <gtest/gtest.h>
#include <box2d/box2d.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using eng::Rigidbody2D;
using eng::RigidbodyType2D;
using eng::Vec2;

// Shorter than the 0.02 s fixed step, so some frames run no step. Tests that need exactly one step
// pass 0.02 instead.
constexpr double kFrame = 1.0 / 60;

// C cannot be deduced from a lambda through std::function, so callers name it, which also lets
// them pass generic auto& lambdas. The setter runs only after AddComponent has returned.
template <class C>
C* AddShape(eng::GameObject* go, const std::function<void(C&)>& set) {
  C* c = go->AddComponent<C>();
  set(*c);
  return c;
}

// A body made the way scene builders make one: colliders first, then the body.
Rigidbody2D* MakeBody(const std::string& name, Vec2 at, RigidbodyType2D type,
                      const std::function<void(eng::GameObject&)>& shapes,
                      const std::function<void(Rigidbody2D&)>& settings = {}) {
  // Everything up to EndBuild belongs to one build, so position, shapes, body type and settings
  // are all in place when it closes. World::current() is used, so a world must be alive.
  eng::World::current()->BeginBuild(nullptr);
  eng::GameObject* go = eng::CreateObject(name);
  go->transform().SetPosition({at.x, at.y, 0});
  shapes(*go);
  auto* body = go->AddComponent<Rigidbody2D>();
  body->bodyType = type;
  // The default is an empty std::function, and calling that would throw.
  if (settings) settings(*body);
  eng::World::current()->EndBuild();
  return body;
}

// An edge 100 units long with its surface at y, centred on x = 0; bodies placed beyond 50 units to
// either side would miss it.
Rigidbody2D* Floor(float y = 0) {
  return MakeBody("floor", {0, y}, RigidbodyType2D::Static, [](eng::GameObject& g) {
    AddShape<eng::EdgeCollider2D>(&g, [](auto& e) { e.points = {{-50, 0}, {50, 0}}; });
  });
}

Rigidbody2D* Box(const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
  return MakeBody(name, at, RigidbodyType2D::Dynamic,
                  [size](eng::GameObject& g) { AddShape<eng::BoxCollider2D>(&g, [size](auto& b) { b.size = size; }); });
}

void RunFrames(eng::World& w, int frames, double dt = kFrame) {
  for (int i = 0; i < frames; ++i) w.Step(dt);
}

class PhysicsTest : public ::testing::Test {
 protected:
  // Input is static state that outlives a world, so it is cleared before each test.
  void SetUp() override { eng::Input::Reset(); }
  eng::World world;
};

TEST_F(PhysicsTest, ForcesActForOneStepImpulsesAtOnceInTheWorldsUnits) {
  eng::PhysicsWorld2D::Get().SetGravity(0, 0);
  Rigidbody2D* pushed = Box("pushed", {0, 0});
  pushed->mass = 2;
  pushed->SetMass(2);
  pushed->AddForce({100, 50});
  pushed->AddTorque(-10);
  // One fixed step: 100 / 2 kg * 0.02 s gives 1 unit/s along x, and 50 / 2 * 0.02 gives 0.5 along
  // y. The second step must leave x at 1, not raise it to 2.
  world.Step(0.02);
  EXPECT_FLOAT_EQ(pushed->velocity().x, 100 / 2.0f * 0.02f);
  EXPECT_FLOAT_EQ(pushed->velocity().y, 50 / 2.0f * 0.02f);
  EXPECT_LT(pushed->angularVelocity(), 0) << "negative torque turns clockwise";
  world.Step(0.02);
  EXPECT_FLOAT_EQ(pushed->velocity().x, 1.0f) << "the force is gone after its step";

  Rigidbody2D* heavy = MakeBody(
      "heavy", {-5, 0}, RigidbodyType2D::Dynamic,
      [](eng::GameObject& g) { AddShape<eng::BoxCollider2D>(&g, [](auto& b) {
                                 b.size = {1, 1};
                               }); },
      [](Rigidbody2D& b) {
        b.inertia = 0.5f;
        b.angularDrag = 0;
      });
  heavy->AddTorque(-10);
  world.Step(0.02);
  // -10 / 0.5 * 0.02 is -0.4 rad/s, about -22.9 degrees per second. A 1 kg unit box has an inertia
  // of 1/6 by its shape, which would give -1.2 rad/s, so the result tells the two apart. Drag is
  // zero so that it cannot lower the figure.
  EXPECT_NEAR(heavy->angularVelocity(), -10 / 0.5f * 0.02f * eng::kRad2Deg, 1e-3) << "the inertia set, not the shape's";

  Rigidbody2D* kicked = Box("kicked", {5, 0});
  kicked->AddForce({3, 0}, eng::ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(kicked->velocity().x, 3.0f) << "1 kg, impulse 3";
  // Converting to radians and back could change the last bit, so EXPECT_EQ demands the very value
  // that was set.
  for (float set : {90.0f, 0.1f, -0.01f}) {
    kicked->SetAngularVelocity(set);
    EXPECT_EQ(kicked->angularVelocity(), set) << "read back exactly as set, for thresholds compared at once";
  }
}

TEST_F(PhysicsTest, GravityScaleScalesTheFall) {
  Rigidbody2D* normal = Box("normal", {0, 10});
  Rigidbody2D* heavy = Box("heavy", {3, 10});
  Rigidbody2D* floating = Box("floating", {6, 10});
  heavy->SetGravityScale(2);
  floating->SetGravityScale(0);
  RunFrames(world, 30, 0.02);
  // 30 steps of 0.02 s make 0.6 s, so the normal box falls at 9.81 * 0.6 = 5.886 units/s and the
  // heavy one at twice that.
  EXPECT_NEAR(normal->velocity().y, -9.81f * 0.6f, 1e-4);
  EXPECT_FLOAT_EQ(heavy->velocity().y, 2 * normal->velocity().y);
  EXPECT_EQ(floating->position().y, 10);
  EXPECT_FLOAT_EQ(normal->transform().position().y, normal->position().y) << "the transform follows the body";
}

struct ShapeCase {
  const char* name;
  std::function<void(eng::GameObject&)> shapes;
  float restY;  // the body's origin at rest on a floor at y = 0
};

TEST_F(PhysicsTest, EveryShapeComesToRestOnAFloor) {
  const ShapeCase cases[] = {
      {"box 1x2", [](auto& g) { AddShape<eng::BoxCollider2D>(&g, [](auto& b) {
                                  b.size = {1, 2};
                                }); }, 1.0f},
      {"circle r 0.5", [](auto& g) { AddShape<eng::CircleCollider2D>(&g, [](auto& c) { c.radius = 0.5f; }); }, 0.5f},
      {"polygon, clockwise",
       [](auto& g) {
         // The lowest points are 0.5 below the origin, so the body must rest at 0.5 even though
         // the outline is listed clockwise.
         AddShape<eng::PolygonCollider2D>(&g, [](auto& p) { p.points = {{-1, -0.5f}, {0, 0.5f}, {1, -0.5f}}; });
       },
       0.5f},
      {"offset box",
       [](auto& g) {
         AddShape<eng::BoxCollider2D>(&g, [](auto& b) {
           b.size = {1, 1};
           // The box spans 0.5 to 1.5 above the origin, so its underside meets the floor when the
           // origin is at -0.5.
           b.offset = {0, 1};
         });
       },
       -0.5f},
  };
  Floor();
  std::vector<Rigidbody2D*> bodies;
  float x = -20;
  for (const ShapeCase& c : cases) {
    bodies.push_back(MakeBody(c.name, {x, 3}, RigidbodyType2D::Dynamic, c.shapes));
    x += 5;
  }
  // 240 frames are 4 s: time to fall from y = 3 and then lie still long enough to fall asleep.
  RunFrames(world, 240);
  for (size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    // Box2D keeps polygons a skin's width (two slops) apart.
    EXPECT_NEAR(bodies[i]->position().y, cases[i].restY, 0.02f);
    EXPECT_TRUE(bodies[i]->IsSleeping());
    EXPECT_EQ(bodies[i]->velocity().Length(), 0) << "a sleeping body reads still";
  }
}

TEST_F(PhysicsTest, ScaledObjectsGetScaledShapes) {
  Floor();
  Rigidbody2D* big = MakeBody("big", {0, 3}, RigidbodyType2D::Dynamic, [](eng::GameObject& g) {
    g.transform().SetLocalScale({2, 2, 1});
    AddShape<eng::CircleCollider2D>(&g, [](auto& c) { c.radius = 0.5f; });
  });
  RunFrames(world, 240);
  // The radius 0.5 is doubled by the object's scale, so the centre rests at 1.
  EXPECT_NEAR(big->position().y, 1.0f, 0.02f);
}

// Turns the callbacks an object receives into lines such as "ball: enter floor", with the receiver
// first and the other object second. log belongs to the caller and must outlive the stepping; null
// logs nothing. onEnter, if set, runs after the line is written.
class ContactLog : public eng::Component, public eng::ContactReceiver2D {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void(const eng::Collision2D&)> onEnter;
  void OnCollisionEnter2D(const eng::Collision2D& c) override {
    Say("enter " + c.gameObject->name(), c);
    if (onEnter) onEnter(c);
  }
  void OnCollisionExit2D(const eng::Collision2D& c) override { Say("exit " + c.gameObject->name(), c); }
  void OnTriggerEnter2D(eng::Collider2D* other) override { Say("trigger enter " + other->gameObject().name()); }
  void OnTriggerExit2D(eng::Collider2D* other) override { Say("trigger exit " + other->gameObject().name()); }

 private:
  void Say(const std::string& what, const eng::Collision2D& = {}) {
    // Callbacks come after the step: Box2D is unlocked and bodies may change.
    EXPECT_FALSE(eng::PhysicsWorld2D::Get().box2d().IsLocked());
    if (log) log->push_back(gameObject().name() + ": " + what);
  }
};

TEST_F(PhysicsTest, CollisionCallbacksComeAfterTheStepAndMayDestroyBodies) {
  std::vector<std::string> log;
  Rigidbody2D* floor = Floor();
  auto* floorLog = floor->gameObject().AddComponent<ContactLog>();
  floorLog->log = &log;
  Rigidbody2D* ball = MakeBody("ball", {0, 1}, RigidbodyType2D::Dynamic, [](eng::GameObject& g) {
    AddShape<eng::CircleCollider2D>(&g, [](auto& c) { c.radius = 0.5f; });
  });
  auto* ballLog = ball->gameObject().AddComponent<ContactLog>();
  ballLog->log = &log;
  eng::Vec2 normal, relative;
  ballLog->onEnter = [&](const eng::Collision2D& c) {
    normal = c.normal;
    relative = c.relativeVelocity;
    // Making a body from a callback is safe: the step is over.
    Box("spawned", {10, 10});
  };
  RunFrames(world, 120);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "floor: enter ball");
  EXPECT_EQ(log[1], "ball: enter floor");
  EXPECT_NEAR(normal.y, -1, 1e-4) << "from the ball towards the floor";
  // Seen from the ball, the velocity is the floor's minus its own: 0 minus a negative fall speed
  // is positive.
  EXPECT_GT(relative.y, 0) << "the floor comes up at the falling ball";
  EXPECT_NE(eng::FindObject("spawned"), nullptr);

  log.clear();
  eng::Destroy(&floor->gameObject());
  RunFrames(world, 60);
  // With the floor in place the ball rests near 0.5; a second without support must take it below
  // 0, even if it had fallen asleep.
  EXPECT_LT(ball->position().y, 0) << "the floor's body went with its object";
}

TEST_F(PhysicsTest, TriggersReportEnterAndExitAndNeverPush) {
  std::vector<std::string> log;
  eng::PhysicsWorld2D::Get().SetGravity(0, 0);
  Rigidbody2D* gate = MakeBody("gate", {3, 0}, RigidbodyType2D::Static, [](eng::GameObject& g) {
    AddShape<eng::BoxCollider2D>(&g, [](auto& b) {
      b.size = {0.5f, 4};
      b.isTrigger = true;
    });
  });
  Rigidbody2D* runner = Box("runner", {0, 0}, {0.5f, 0.5f});
  runner->gameObject().AddComponent<ContactLog>()->log = &log;
  runner->SetVelocity({5, 0});
  // At 5 units/s the 0.5-wide runner touches the gate at x = 2.5 after 0.5 s and clears it at 3.5
  // after 0.7 s, so 90 frames (1.5 s) cover both events.
  RunFrames(world, 90);
  EXPECT_EQ(log, (std::vector<std::string>{"runner: trigger enter gate", "runner: trigger exit gate"}));
  EXPECT_FLOAT_EQ(runner->velocity().x, 5);
  (void)gate;
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsAndMovePositionSweepsKinematicBodies) {
  eng::PhysicsWorld2D::Get().SetGravity(0, 0);
  Rigidbody2D* box = Box("box", {0, 0});
  box->SetVelocity({1, 0});
  box->transform().SetPosition({4, 4, 0});
  world.Step(0.02);
  EXPECT_FLOAT_EQ(box->position().x, 4 + 0.02f);
  EXPECT_FLOAT_EQ(box->position().y, 4);

  Rigidbody2D* lift = MakeBody("lift", {0, -5}, RigidbodyType2D::Kinematic, [](eng::GameObject& g) {
    AddShape<eng::BoxCollider2D>(&g, [](auto& b) { b.size = {2, 0.2f}; });
  });
  lift->MovePosition({0, -4});
  lift->MoveRotation(90);
  // This single step must cover the full unit and the 90 degrees, which takes a passing velocity
  // of 1 / 0.02 = 50 units/s.
  world.Step(0.02);
  EXPECT_NEAR(lift->position().y, -4, 1e-5);
  EXPECT_NEAR(lift->rotation(), 90, 1e-3);
  EXPECT_EQ(lift->velocity().Length(), 0) << "the sweep's velocity is undone after its step";
  EXPECT_NEAR(lift->transform().eulerAngles().z, 90, 1e-3);

  box->MovePosition({-3, 0});
  box->MoveRotation(0);
  world.Step(0.02);
  EXPECT_NEAR(box->position().x, -3 + 0.02f, 1e-5) << "a dynamic body is placed, then keeps its velocity";
}

TEST_F(PhysicsTest, PlacingASleepingBodyWakesItWhereItWasPut) {
  Floor();
  Rigidbody2D* box = Box("box", {0, 0.5f});
  RunFrames(world, 120);
  ASSERT_TRUE(box->IsSleeping());
  // A sleeping body is not simulated, so without a wake-up it would hang at y = 3.
  box->SetPosition({2, 3});
  box->SetRotation(30);
  EXPECT_EQ(box->transform().position().xy(), Vec2(2, 3)) << "the transform follows at once";
  EXPECT_NEAR(box->transform().eulerAngles().z, 30, 1e-3);
  RunFrames(world, 2);
  EXPECT_LT(box->position().y, 3) << "awake again: it falls";
}

TEST_F(PhysicsTest, AnInactiveObjectsBodyTakesNoPart) {
  Floor();
  Rigidbody2D* box = Box("box", {0, 5});
  box->gameObject().SetActive(false);
  RunFrames(world, 60);
  EXPECT_EQ(box->position().y, 5);
  // The body would still be at 5 if activation ignored this move, and two frames of falling could
  // not bring it below 3.
  box->transform().SetPosition({0, 3, 0});
  box->gameObject().SetActive(true);
  RunFrames(world, 2);
  EXPECT_LT(box->position().y, 3) << "back in play from where the transform was put";
}

// Records what each fixed step saw of the latched pointer.
class StepInput : public eng::Component {
 public:
  std::vector<std::string> seen;

 protected:
  // Each step adds one entry, empty when it saw nothing. The space before "up" is there even
  // without a press, so a lone release reads " up@40".
  void FixedUpdate() override {
    std::string s;
    if (eng::Input::GetPointerDownForStep())
      s += "down@" + std::to_string(int(eng::Input::pointerDownPositionForStep().x));
    if (eng::Input::GetPointerUpForStep()) s += " up@" + std::to_string(int(eng::Input::pointerUpPositionForStep().x));
    seen.push_back(s);
  }
};

TEST_F(PhysicsTest, APressOrReleaseInAFrameWithoutAStepReachesTheNextStep) {
  auto* probe = eng::CreateObject("probe")->AddComponent<StepInput>();
  auto frame = [&](double dt) {
    eng::Input::BeginFrame();
    world.Step(dt);
  };
  // At 60 frames a second the first frame (1/60 s) runs no 0.02 s step.
  eng::Input::FeedPointer({10, 0}, true);
  frame(kFrame);
  EXPECT_TRUE(probe->seen.empty());
  // Still held, so this is no new press: by 0.0333 s the step at 0.02 s has run and must report
  // the press at 10, not the pointer's new place at 30.
  eng::Input::FeedPointer({30, 0}, true);
  frame(kFrame);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down@10"})) << "the press, where it happened";
  // Press and release both inside one stepless frame: the next step sees both.
  probe->seen.clear();
  eng::Input::FeedPointer({40, 0}, false);
  frame(kFrame);                               // frame 3 (0.05 s): a step
  for (int i = 4; i <= 6; ++i) frame(kFrame);  // a step each
  eng::Input::FeedPointer({50, 0}, true);
  eng::Input::FeedPointer({60, 0}, false);
  frame(kFrame);  // frame 7 (0.1167 s): none
  // Frames 3 to 6 end at 0.05, 0.0667, 0.0833 and 0.1 s and run the steps at 0.04, 0.06, 0.08 and
  // 0.1 s; frame 7 adds none, since the next step is due at 0.12 s.
  EXPECT_EQ(probe->seen.size(), 4u);
  frame(kFrame);  // frame 8: a step
  EXPECT_EQ(probe->seen, (std::vector<std::string>{" up@40", "", "", "", "down@60 up@60"}));
  // A long frame runs two steps: only the first sees the press.
  probe->seen.clear();
  eng::Input::FeedPointer({70, 0}, true);
  // The clock stands at 8/60 = 0.1333 s; 0.04 s more brings it to 0.1733 s, past the steps due at
  // 0.14 and 0.16 s.
  frame(0.04);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down@70", ""}));
}

// Poses after a scripted scene of falling, spinning, colliding bodies.
std::vector<float> Simulate(double frameDt, int frames) {
  // Each run has its own world, gone on return, so only copied floats leave the function.
  eng::World w;
  eng::Input::Reset();
  Floor(-4);
  MakeBody("wall", {6, 0}, RigidbodyType2D::Static, [](eng::GameObject& g) {
    AddShape<eng::EdgeCollider2D>(&g, [](auto& e) { e.points = {{0, -10}, {0, 10}}; });
  });
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 6; ++i) {
    Rigidbody2D* b = i % 2 ? Box("box" + std::to_string(i), {i * 0.3f, i * 1.1f}, {0.4f, 1.0f})
                           : MakeBody("ball" + std::to_string(i), {i * 0.3f, i * 1.1f}, RigidbodyType2D::Dynamic,
                                      [](eng::GameObject& g) {
                                        AddShape<eng::CircleCollider2D>(&g, [](auto& c) { c.radius = 0.3f; });
                                      });
    b->AddForce({60.0f + i, 400});
    b->AddTorque(-100);
    b->SetAngularVelocity(0.1f);
    bodies.push_back(b);
  }
  for (int i = 0; i < frames; ++i) w.Step(frameDt);
  std::vector<float> out;
  // Four floats per body, in creation order, so the six bodies give 24 and two runs compare value
  // by value.
  for (Rigidbody2D* b : bodies) {
    out.push_back(b->position().x);
    out.push_back(b->position().y);
    out.push_back(b->rotation());
    out.push_back(b->transform().position().x);
  }
  return out;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSamePosesBitForBitAtAnyFrameRate) {
  const std::vector<float> first = Simulate(kFrame, 300);  // 250 steps at 60 fps
  const std::vector<float> second = Simulate(kFrame, 300);
  const std::vector<float> slow = Simulate(1.0 / 30, 150);  // the same 250 steps at 30 fps
  ASSERT_EQ(first.size(), second.size());
  // memcmp compares bytes, so it also tells 0 from -0, which == on floats does not.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_EQ(std::memcmp(first.data(), slow.data(), first.size() * sizeof(float)), 0);
  EXPECT_NE(first[1], 1.1f) << "the bodies did move";
}

}  // namespace
