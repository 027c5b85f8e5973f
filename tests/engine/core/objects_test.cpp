/*
 * Checks object lookup, transforms, references and typed component lookup against a live
 * eng::World. Objects are created through free functions that take no world, so the fixture's
 * world must exist first. Destruction is checked in two phases: a component handed to Destroy
 * stops being found at once, and after world.Step a reference to it reads empty. A second group of
 * component types, with a non-component interface among them, feeds the repeated and cross-thread
 * GetComponent checks.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/world.h"

namespace {

struct Marker : eng::Component {};
struct Other : eng::Component {};

class ObjectsTest : public ::testing::Test {
 protected:
  eng::World world;
};

TEST_F(ObjectsTest, FindByNameTagAndTypeSeeOnlyActiveObjects) {
  eng::GameObject* a = eng::CreateObject("Alpha");
  a->SetTag("Hand");
  a->AddComponent<Marker>();
  // Beta hangs below Alpha, so switching Alpha off later must hide Beta too, although Beta's own
  // flag is never touched.
  eng::GameObject* b = eng::CreateObject("Beta", &a->transform());
  b->AddComponent<Other>();
  EXPECT_EQ(eng::FindObject("Beta"), b);
  EXPECT_EQ(eng::FindWithTag("Hand"), a);
  EXPECT_EQ(eng::FindObjectOfType<Other>(), b->GetComponent<Other>());
  a->SetActive(false);
  EXPECT_EQ(eng::FindObject("Beta"), nullptr);
  EXPECT_EQ(eng::FindWithTag("Hand"), nullptr);
  EXPECT_EQ(eng::FindObjectOfType<Marker>(), nullptr);
  EXPECT_NE(a->GetComponentInChildren<Other>(true), nullptr);
}

TEST_F(ObjectsTest, WorldAndLocalTransformsCompose) {
  eng::GameObject* parent = eng::CreateObject("p");
  parent->transform().SetPosition({2, 3, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  parent->transform().SetEulerAngles({0, 0, 90});
  eng::GameObject* child = eng::CreateObject("c", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  // The parent's scale applies first, then its rotation, then its position: (1, 0) doubles to (2,
  // 0), turns 90 degrees to (0, 2), and shifts by (2, 3) to (2, 5).
  EXPECT_TRUE(eng::NearlyEqual(child->transform().position(), {2, 5, 0}));
  EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3);

  child->transform().SetPosition({0, 0, 0});
  // The same steps undone in reverse: (0, 0) minus (2, 3) is (-2, -3), turned back 90 degrees it
  // is (-3, 2), and halved (-1.5, 1).
  EXPECT_TRUE(eng::NearlyEqual(child->transform().localPosition(), {-1.5f, 1, 0}));

  // Reparenting keeps the world pose by default.
  child->transform().SetParent(nullptr);
  EXPECT_TRUE(eng::NearlyEqual(child->transform().position(), {0, 0, 0}));
  EXPECT_TRUE(eng::NearlyEqual(child->transform().localScale(), {2, 2, 1}));
}

TEST_F(ObjectsTest, MirroringRotationFlipsTheHorizontalAxis) {
  eng::GameObject* g = eng::CreateObject("g");
  g->transform().SetEulerAngles({0, 180, 0});
  eng::Vec3 right = g->transform().TransformPoint({1, 0, 0});
  EXPECT_TRUE(eng::NearlyEqual(right, {-1, 0, 0}));
  g->transform().SetEulerAngles({180, 0, 0});
  EXPECT_TRUE(eng::NearlyEqual(g->transform().TransformPoint({0, 1, 0}), {0, -1, 0}));
}

TEST_F(ObjectsTest, RefsNeverAliasAReusedSlot) {
  eng::GameObject* a = eng::CreateObject("a");
  eng::Ref<eng::GameObject> ref(a);
  eng::Destroy(a);
  world.Step(0.01);
  eng::GameObject* b = eng::CreateObject("b");  // likely the same slot
  // The reference was taken before the old object went, so it must stay empty even if b now
  // occupies the same memory.
  EXPECT_FALSE(ref);
  EXPECT_TRUE(eng::Ref<eng::GameObject>(b));
}

TEST_F(ObjectsTest, DestroyingAComponentLeavesTheObject) {
  eng::GameObject* a = eng::CreateObject("a");
  auto* m = a->AddComponent<Marker>();
  eng::Ref<Marker> ref(m);
  eng::Destroy(m);
  EXPECT_EQ(a->GetComponent<Marker>(), nullptr);
  world.Step(0.01);
  EXPECT_FALSE(ref);
  EXPECT_EQ(eng::FindObject("a"), a);
}

}  // namespace

namespace {
// Not a component, so finding it means crossing from a component to another base of the same
// object; the virtual destructor makes it polymorphic, which run-time casts need.
struct Tinted {
  virtual ~Tinted() = default;
  int shade = 3;
};
struct Shape : eng::Component {};
struct Circle final : Shape, Tinted {};
struct Square final : Shape {};
struct Sound final : eng::Component {};
}  // namespace

// GetComponent remembers per class whether it is the asked type: the answers
// must stay right for bases, interfaces and unrelated classes on every later
// ask, and on other threads.
TEST_F(ObjectsTest, GetComponentAnswersStayRightForEveryClassAndThread) {
  eng::GameObject* a = eng::CreateObject("a");
  Sound* sound = a->AddComponent<Sound>();
  Circle* circle = a->AddComponent<Circle>();
  eng::GameObject* b = eng::CreateObject("b");
  Square* square = b->AddComponent<Square>();
  // The first round may fill the remembered answers and later rounds read them, so hits and misses
  // are both repeated.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(a->GetComponent<Shape>(), circle) << round;
    EXPECT_EQ(a->GetComponent<Sound>(), sound) << round;
    EXPECT_EQ(a->GetComponent<Square>(), nullptr) << round;
    ASSERT_NE(a->GetComponent<Tinted>(), nullptr) << round;
    EXPECT_EQ(a->GetComponent<Tinted>()->shade, 3) << "crossed to the interface's own address";
    EXPECT_EQ(b->GetComponent<Shape>(), square) << round;
    EXPECT_EQ(b->GetComponent<Tinted>(), nullptr) << round;
    EXPECT_EQ(b->GetComponent<Circle>(), nullptr) << round;
    EXPECT_EQ(a->GetComponents<Shape>().size(), 1u);
    EXPECT_EQ(a->GetComponents<eng::Component>().size(), 3u) << "the transform too";
  }
  Shape* fromThread = nullptr;
  Tinted* tintFromThread = nullptr;
  // join makes both plain pointers ready to read, so they need no lock.
  std::thread([&] {
    fromThread = a->GetComponent<Shape>();
    tintFromThread = b->GetComponent<Tinted>();
  }).join();
  EXPECT_EQ(fromThread, circle);
  EXPECT_EQ(tintFromThread, nullptr);
}
