// The lifecycle order is a contract every behaviour relies on; these tests
// drive the world by hand and record each callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

std::vector<std::string>* gLog = nullptr;

class Recorder : public eng::Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void OnPointerDown(const eng::PointerEventData&) override { Say("PointerDown"); }

 protected:
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void FixedUpdate() override { Say("FixedUpdate"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }

 private:
  void Say(const char* what) {
    if (gLog) gLog->push_back(id_ + ":" + what);
  }
  std::string id_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  std::vector<std::string> log;
  eng::World world;
};

TEST_F(LifecycleTest, OneFrameRunsCallbacksInTheWrittenOrder) {
  eng::GameObject* go = eng::CreateObject("a");
  go->AddComponent<Recorder>("a");
  int hookOrder = 0;
  world.AddFrameHook(eng::FramePhase::Input, [&] {
    log.push_back("input-hook");
    hookOrder++;
  });
  world.AddFrameHook(eng::FramePhase::Tween, [&] { log.push_back("tween-hook"); });
  world.Step(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:FixedUpdate",
                                           "a:LateUpdate", "input-hook", "tween-hook"}));
  log.clear();
  eng::Destroy(go);
  EXPECT_TRUE(log.empty()) << "destroy is deferred to the end of the frame";
  world.Step(0.01);  // an object marked for destruction gets no more frame calls
  EXPECT_EQ(log, (std::vector<std::string>{"input-hook", "tween-hook", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, BuildsRunAwakeOnlyOnceTheWholeTreeExists) {
  // A template sets fields after AddComponent; Awake must see them.
  struct Holder : eng::Component {
    int value = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  Holder* h = nullptr;
  eng::Instantiate([&](eng::Transform* parent) {
    eng::GameObject* go = eng::CreateObject("t", parent);
    h = go->AddComponent<Holder>();
    h->value = 7;
    return go;
  });
  EXPECT_EQ(h->seenInAwake, 7);
}

TEST_F(LifecycleTest, InactiveObjectsAwakeWhenFirstActivatedAndDisableStopsUpdates) {
  eng::GameObject* parent = eng::CreateObject("p");
  parent->SetActive(false);
  eng::GameObject* child = eng::CreateObject("c", &parent->transform());
  child->AddComponent<Recorder>("c");
  world.Step(0.001);
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  log.clear();
  world.Step(0.001);
  EXPECT_EQ(log, (std::vector<std::string>{"c:Start", "c:Update", "c:LateUpdate"}));
  log.clear();
  parent->SetActive(false);
  world.Step(0.001);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
}

TEST_F(LifecycleTest, DestroyTakesChildrenFirstAndRefsReadEmptyAfterTheFrame) {
  eng::GameObject* root = eng::CreateObject("root");
  root->AddComponent<Recorder>("root");
  eng::GameObject* child = eng::CreateObject("child", &root->transform());
  auto* rec = child->AddComponent<Recorder>("child");
  eng::Ref<eng::GameObject> rootRef(root);
  eng::Ref<Recorder> recRef(rec);
  world.Step(0.001);
  log.clear();
  eng::Destroy(root);
  EXPECT_TRUE(rootRef) << "still there until the end of the frame";
  EXPECT_EQ(eng::FindObject("child"), nullptr) << "finds skip objects being destroyed";
  world.Step(0.001);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(log, (std::vector<std::string>{"child:OnDisable", "child:OnDestroy", "root:OnDisable", "root:OnDestroy"}));
}

TEST_F(LifecycleTest, FixedUpdateRunsOncePerFiftiethOfASecond) {
  eng::CreateObject("a")->AddComponent<Recorder>("a");
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
  long fixed = std::count(log.begin(), log.end(), "a:FixedUpdate");
  EXPECT_EQ(fixed, 50);
}

// Frames skip looking for Starts while every awoken component that has not
// started sits on an inactive object or is disabled; one that can start
// again still starts that frame, in hierarchy order with the others.
TEST_F(LifecycleTest, AwokenComponentsStartOnceTheyCanInHierarchyOrder) {
  eng::GameObject* parent = eng::CreateObject("p");
  eng::GameObject* child = eng::CreateObject("c", &parent->transform());
  child->AddComponent<Recorder>("c");       // awoken first
  parent->AddComponent<Recorder>("p");      // awoken second, started first
  auto* off = parent->AddComponent<Recorder>("off");
  off->SetEnabled(false);
  parent->SetActive(false);
  for (int i = 0; i < 3; ++i) world.Step(0.001);
  log.clear();
  parent->SetActive(true);
  log.clear();
  world.Step(0.001);
  EXPECT_EQ(log, (std::vector<std::string>{"p:Start", "c:Start", "p:Update", "c:Update", "p:LateUpdate",
                                           "c:LateUpdate"}));
  log.clear();
  world.Step(0.001);
  off->SetEnabled(true);
  log.clear();
  world.Step(0.001);
  EXPECT_EQ(log.front(), "off:Start") << "a component enabled later starts in the next frame";
}

}  // namespace

// Components whose class leaves a per-frame function empty are left out of
// that phase; those that override it, directly or through a base class, are
// called every frame in hierarchy order, whatever they leave out themselves.
TEST_F(LifecycleTest, EachPhaseCallsEveryOverriderEveryFrameInHierarchyOrder) {
  struct UpdateOnly : eng::Component {
    std::string id;
    void Update() override { gLog->push_back(id + ":Update"); }
  };
  struct LateOnly : eng::Component {
    std::string id;
    void LateUpdate() override { gLog->push_back(id + ":LateUpdate"); }
  };
  struct FromBase : UpdateOnly {  // inherits Update, adds FixedUpdate
    void FixedUpdate() override { gLog->push_back(id + ":FixedUpdate"); }
  };
  eng::GameObject* a = eng::CreateObject("a");
  a->AddComponent<eng::Component>();  // overrides nothing
  a->AddComponent<UpdateOnly>()->id = "a";
  eng::GameObject* b = eng::CreateObject("b", &a->transform());
  b->AddComponent<LateOnly>()->id = "b";
  b->AddComponent<FromBase>()->id = "c";
  const std::vector<std::string> frame{"a:Update", "c:Update", "c:FixedUpdate", "b:LateUpdate"};
  for (int i = 0; i < 3; ++i) {
    log.clear();
    world.Step(0.02);
    EXPECT_EQ(log, frame) << "frame " << i;
  }
  // Switched off and on again, a component is called again at once.
  b->GetComponent<LateOnly>()->SetEnabled(false);
  world.Step(0.02);
  b->GetComponent<LateOnly>()->SetEnabled(true);
  log.clear();
  world.Step(0.02);
  EXPECT_EQ(log, frame);
}
