/*
 * Checks the order of exits, state changes and entries in a state chart with nested states.
 * Handlers write into one text, with - for an exit, = for the new state and + for an entry, so a
 * single comparison covers the whole sequence.
 */
#include <gmock/gmock.h>

#include "platform/state/StateChart.h"
#include "support/Frames.h"

namespace Testing {
namespace {

enum class Place { Outside, House, Hall, Kitchen };
DESCRIBE_ENUM(Place, Outside, House, Hall, Kitchen)
enum class Step { Enter, Cook, Stir, Leave };
DESCRIBE_ENUM(Step, Enter, Cook, Stir, Leave)

struct StateCharts : testing::Test {
  // Configure may be called several times for one state and adds to what is there. Hall and
  // Kitchen lie inside House and so share its Leave trigger.
  StateCharts() {
    for (const auto [place, name] : Enumerators<Place>) {
      machine.Configure(place)
          .OnEntry({&machine, [this, name] { trace += fmt::format("+{} ", name); }})
          .OnExit({&machine, [this, name] { trace += fmt::format("-{} ", name); }});
    }
    machine.Transitioned.Subscribe(&machine, [this] { trace += fmt::format("={} ", machine.State()); });
    // The guard is asked when the trigger is fired, so a test can switch it through the flag.
    machine.Configure(Place::Outside).PermitIf(Step::Enter, Place::Hall, {&machine, [this] { return unlocked; }});
    machine.Configure(Place::House).Permit(Step::Leave, Place::Outside);
    machine.Configure(Place::Hall).SubstateOf(Place::House).Permit(Step::Cook, Place::Kitchen);
    machine.Configure(Place::Kitchen).SubstateOf(Place::House).PermitReentry(Step::Stir);
  }

  StateChart<Place, Step> machine{Place::Outside};
  std::string trace;
  bool unlocked = true;
};

TEST_F(StateCharts, FinishEachTransitionBeforeTheOneFiredInIt) {
  // Cook is fired while House is being entered and has to wait until Hall has been entered too.
  // Moving on to Kitchen does not leave House, and Stir leaves and enters Kitchen alone. Leave
  // goes out through both levels, the inner one first.
  machine.Configure(Place::House).OnEntry({&machine, [this] { machine.Fire(Step::Cook); }});
  machine.Fire(Step::Enter);
  EXPECT_TRUE(machine.IsInState(Place::House));
  machine.Fire(Step::Stir);
  machine.Fire(Step::Leave);

  EXPECT_EQ(trace,
            "-Outside =Hall +House +Hall -Hall =Kitchen +Kitchen "
            "-Kitchen =Kitchen +Kitchen -Kitchen -House =Outside +Outside ");
}

TEST_F(StateCharts, RefuseATriggerWhoseGuardFailsAndWorkOn) {
  unlocked = false;
  EXPECT_FALSE(machine.CanFire(Step::Enter));
  // A refused trigger throws but leaves the chart as it was, so the same trigger works once the
  // guard allows it.
  EXPECT_THROW(machine.Fire(Step::Enter), InvalidTriggerError);
  unlocked = true;
  machine.Fire(Step::Enter);
  EXPECT_EQ(machine.State(), Place::Hall);
}

}  // namespace
}  // namespace Testing
