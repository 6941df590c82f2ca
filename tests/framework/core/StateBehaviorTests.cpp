/*
 * Runs a small state chart whose states have behaviors created through the container. Loading and
 * Idle are substates of Online, while Off stands alone. Behaviors and the machine's Transitioned
 * event write to one shared trace, so each test can check the exact order of exits, transitions
 * and entries that a trigger causes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/states/StateBehavior.h"

namespace Testing {
namespace {

using namespace Platform;
using namespace CV::Framework::Core::StateMachines;
using namespace CV::Framework::Core::StateMachines::StateMachineExtensions;
using testing::ElementsAre;

enum class Link { Off, Online, Loading, Idle };
DESCRIBE_ENUM(Link, Off, Online, Loading, Idle)
enum class Step { Connect, Loaded, Refresh, Drop };
DESCRIBE_ENUM(Step, Connect, Loaded, Refresh, Drop)

struct Trace {
  std::vector<std::string> Lines;
};

template <Link State>
class Traced final : public StateBehavior<Link, Step> {
 public:
  void OnEntry() override {
    // Fires before the entry is recorded: only if the machine queues the trigger until the entry
    // is over does "+Loading" come ahead of "-Loading".
    if (State == Link::Loading) Fire(Step::Loaded);
    _trace->Lines.push_back("+" + EnumName(State));
  }
  void OnExit() override { _trace->Lines.push_back("-" + EnumName(State)); }

 private:
  Inject<Trace> _trace;
};

struct StateBehaviorTest : testing::Test {
  StateBehaviorTest() {
    // Must precede the creation of the behaviors, whose injected trace is this very instance.
    Services->BindInstance(Heard);
    const auto factory = Services->Create<StateBehaviorFactory<Link, Step>>();
    factory->Initialize(*Machine);
    // The guard reads Reachable when the trigger is tried, so a test can change it after the
    // setup.
    Machine->Configure(Link::Off).PermitIf(Step::Connect, Link::Loading, {Machine.get(), [this] { return Reachable; }});
    AssignBehavior(Machine->Configure(Link::Online), factory->CreateBehavior<Traced<Link::Online>>())
        .Permit(Step::Drop, Link::Off)
        .Ignore(Step::Connect);
    AssignBehavior(Machine->Configure(Link::Loading), factory->CreateBehavior<Traced<Link::Loading>>())
        .SubstateOf(Link::Online)
        .Permit(Step::Loaded, Link::Idle);
    AssignBehavior(Machine->Configure(Link::Idle), factory->CreateBehavior<Traced<Link::Idle>>())
        .SubstateOf(Link::Online)
        .Permit(Step::Refresh, Link::Idle);
    Machine->Transitioned.Subscribe(Machine.get(), [this] { Heard->Lines.push_back(EnumName(Machine->State())); });
  }

  std::vector<std::string> Fire(Step step) {
    Machine->Fire(step);
    // Hands out the lines and empties the trace, so each expectation sees its own trigger only.
    return std::exchange(Heard->Lines, {});
  }

  std::shared_ptr<Container> Services = Make<Container>();
  std::shared_ptr<Trace> Heard = Make<Trace>();
  std::shared_ptr<StateChart<Link, Step>> Machine = Make<StateChart<Link, Step>>(Link::Off);
  bool Reachable = true;
};

TEST_F(StateBehaviorTest, TriggersQueueAndSuperstatesAreCrossedOnlyFromOutside) {
  // Off has no behavior and leaves no line. Online is entered before its substate, and the queued
  // Loaded then moves on to Idle without leaving Online.
  EXPECT_THAT(Fire(Step::Connect), ElementsAre("Loading", "+Online", "+Loading", "-Loading", "Idle", "+Idle"));
  EXPECT_TRUE(Machine->IsInState(Link::Online));
  // Idle has no rule for Connect and falls back on Online's, which ignores it instead of throwing.
  EXPECT_THAT(Fire(Step::Connect), ElementsAre());
  // A transition to itself leaves and enters Idle again, but not the superstate around it.
  EXPECT_THAT(Fire(Step::Refresh), ElementsAre("-Idle", "Idle", "+Idle"));
  // The rule is Online's, yet the inner state is left first.
  EXPECT_THAT(Fire(Step::Drop), ElementsAre("-Idle", "-Online", "Off"));
}

TEST_F(StateBehaviorTest, ARefusedTriggerThrowsAndLeavesTheMachineUsable) {
  Reachable = false;
  EXPECT_FALSE(Machine->CanFire(Step::Connect));
  EXPECT_THROW(Machine->Fire(Step::Connect), InvalidTriggerError);
  EXPECT_EQ(Machine->State(), Link::Off);

  Reachable = true;
  Machine->Fire(Step::Connect);
  // Already Idle, not Loading: Fire returns only after the queued trigger has run too.
  EXPECT_EQ(Machine->State(), Link::Idle);
}

}  // namespace
}  // namespace Testing
