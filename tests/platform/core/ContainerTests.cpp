/*
 * Checks how the container chooses bindings, fills injected members and runs the lifecycle of its
 * services. The services write their lifecycle calls into one shared trace, which the fixture
 * binds in the project container. Several tests add a scene container as its child, to show what
 * is looked up in the parent and what happens when the scene goes away.
 */
#include <gmock/gmock.h>

#include "platform/container/Container.h"
#include "support/Frames.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

struct INamed {
  virtual ~INamed() = default;
  virtual std::string Name() const = 0;
};

// The trace is injected and not passed in, so the lifecycle methods need a container that has it
// bound. Name works without it.
struct Service final : Object, INamed, IInitializable, ITickable, IDisposable {
  DESCRIBE_BASES(Service, INamed)

  explicit Service(std::string name) : _name(std::move(name)) {}
  std::string Name() const override { return _name; }
  void Initialize() override { _trace->push_back("init " + _name); }
  void Tick() override { _trace->push_back("tick " + _name); }
  void Dispose() override { _trace->push_back("dispose " + _name); }

 private:
  std::string _name;
  Inject<Trace> _trace;
};

struct Consumer final : Object {
  Inject<INamed> Named;
  InjectAll<INamed> All;
};

struct Hen;
// Hen and Egg each fetch the other while they are being injected, so the cycle is closed before
// the first of them is complete.
struct Egg final : Object {
  void OnInjected() override { Layer.Get(); }
  Inject<Hen> Layer;
};
struct Hen final : Object {
  void OnInjected() override { Laid.Get(); }
  Inject<Egg> Laid;
};

struct Containers : testing::Test {
  Containers() { project.BindInstance(trace); }

  std::shared_ptr<Trace> trace = std::make_shared<Trace>();
  Container project;
};

TEST_F(Containers, RunTheLifecycleByExecutionOrder) {
  // The later service is bound first, so the result must come from the execution order and not
  // from the order of binding. Disposal runs the other way round. "passive" is bound only as
  // INamed and therefore takes no part in the lifecycle.
  project.Bind<Service>("late").ExecutionOrder(1000);
  project.Bind<Service>("early");
  project.Bind<Service>("passive").Only<INamed>();

  project.Start();
  StepFrames();
  project.Dispose();
  StepFrames();

  EXPECT_THAT(*trace,
              ElementsAre("init early", "init late", "tick early", "tick late", "dispose late", "dispose early"));
}

TEST_F(Containers, PreferTheNearestTheDedicatedAndTheLatestBinding) {
  project.Bind<Service>("project");
  Container scene(&project);
  EXPECT_EQ(scene.Resolve<INamed>()->Name(), "project");

  scene.Bind<Service>("first");
  // A dedicated binding wins inside Consumer, though a later one exists, and is passed over by a
  // plain Resolve. InjectAll gathers all four: three from the scene and one from the project. Once
  // the scene's bindings are removed, the lookup falls through to the project.
  scene.Bind<Service>("dedicated").OnlyInto<Consumer>();
  scene.Bind<Service>("latest");

  EXPECT_EQ(scene.Resolve<INamed>()->Name(), "latest");
  EXPECT_EQ(scene.Create<Consumer>()->Named->Name(), "dedicated");
  EXPECT_EQ(scene.Create<Consumer>()->All.Get().size(), 4u);
  scene.Unbind<INamed>();
  EXPECT_EQ(scene.Resolve<INamed>()->Name(), "project");
}

TEST_F(Containers, BindAndDropAServiceInARunningScene) {
  project.Bind<Service>("project");
  project.Start();
  Container scene(&project);
  scene.Start();
  const auto consumer = scene.Create<Consumer>();
  EXPECT_EQ(consumer->Named->Name(), "project");

  scene.Bind<Service>("stand-in");
  // Starting again initializes just the service that was added; "init project" stays single in the
  // trace.
  scene.Start();
  scene.InjectInto(*consumer);
  StepFrames();
  EXPECT_EQ(consumer->Named->Name(), "stand-in");
  // The Ref does not keep the service alive, so it can show that Drop really let go of it.
  const Ref<Service> standIn = scene.Resolve<Service>().get();

  scene.Drop<Service>();
  scene.InjectInto(*consumer);
  StepFrames();
  EXPECT_EQ(consumer->Named->Name(), "project");
  EXPECT_FALSE(standIn);
  EXPECT_THAT(*trace, ElementsAre("init project", "init stand-in", "tick project", "tick stand-in", "dispose stand-in",
                                  "tick project"));

  scene.Dispose();
  EXPECT_EQ(std::ranges::count(*trace, "dispose stand-in"), 1);
}

TEST_F(Containers, ResolveCycles) {
  project.Bind<Hen>();
  project.Bind<Egg>();
  // The egg must refer back to this very hen; a second hen would mean that the unfinished one was
  // not found during the cycle.
  const auto hen = project.Resolve<Hen>();
  EXPECT_EQ(hen->Laid->Layer.Get(), hen.get());
}

TEST_F(Containers, InjectAgainAfterARebinding) {
  const auto consumer = Make<Consumer>();
  EXPECT_THROW(consumer->Named.Get(), ResolveError);

  project.Bind<Service>("old");
  project.InjectInto(*consumer);
  EXPECT_EQ(consumer->Named->Name(), "old");
  project.Bind<Service>("new");
  // A member that has been filled keeps its service when a newer binding appears. Only another
  // InjectInto replaces it.
  EXPECT_EQ(consumer->Named->Name(), "old");
  project.InjectInto(*consumer);
  EXPECT_EQ(consumer->Named->Name(), "new");
}

TEST_F(Containers, ALateCallbackIsDroppedOnceItsSceneHasGone) {
  project.Bind<Service>("project");
  auto scene = Make<Container>(&project);
  scene->Bind<Service>("scene");
  const auto survivor = scene->Create<Consumer>();
  // The callback is tied to the scene's service. Called after the scene has gone it must do
  // nothing, which the empty trace shows. The surviving consumer finds the project's service
  // without being injected again.
  const Action late(scene->Resolve<Service>().get(), &Service::Tick);
  EXPECT_EQ(survivor->Named->Name(), "scene");

  scene.reset();
  StepFrames();
  late();

  EXPECT_THAT(*trace, ElementsAre());
  EXPECT_EQ(survivor->Named->Name(), "project");
}

TEST_F(Containers, NameTheBindingsThatAreMissing) {
  project.Bind<Consumer>();
  // Just one entry is expected: Named needs a binding, while InjectAll may stay empty.
  EXPECT_THAT(project.FindMissingBindings(), ElementsAre(AllOf(HasSubstr("Consumer needs"), HasSubstr("INamed"))));
}

}  // namespace
}  // namespace Testing
