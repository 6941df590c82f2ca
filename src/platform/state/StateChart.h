#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/core/Event.h"
#include "platform/reflection/Describe.h"

namespace Platform {

struct InvalidTriggerError : std::logic_error {
  using std::logic_error::logic_error;
};

/// States with substates, and the triggers that lead between them. Both are described enums.
///
/// A transition runs the exit actions from the inside out, changes the state, tells the listeners, and runs the entry
/// actions from the outside in. A trigger that is fired meanwhile waits until all of that is done.
template <DescribedEnum TState, DescribedEnum TTrigger>
class StateChart : public Object {
 public:
  using Guard = Callback<bool()>;

  struct Transition {
    TState Source;
    TState Destination;
    TTrigger Trigger;
  };
  using TransitionAction = Callback<void(const Transition&)>;

  class StateConfiguration {
   public:
    StateConfiguration& Permit(TTrigger trigger, TState destination) { return Add({trigger, destination}); }
    StateConfiguration& PermitIf(TTrigger trigger, TState destination, Guard guard) {
      return Add({trigger, destination, std::move(guard)});
    }
    /// Leaves the state and enters it again.
    StateConfiguration& PermitReentry(TTrigger trigger) { return Permit(trigger, _state); }
    StateConfiguration& Ignore(TTrigger trigger) { return Add({trigger}); }

    /// The substate also has the triggers of its superstate, unless it has rules of its own for them.
    StateConfiguration& SubstateOf(TState superstate) {
      _superstate = superstate;
      return *this;
    }

    StateConfiguration& OnEntry(const TransitionAction& action) {
      _entered.Subscribe(action);
      return *this;
    }

    StateConfiguration& OnEntryFrom(TTrigger trigger, TransitionAction action) {
      return OnEntry({action.Owner(), [=](const Transition& transition) {
                        if (transition.Trigger == trigger) action(transition);
                      }});
    }

    StateConfiguration& OnExit(const TransitionAction& action) {
      _exited.Subscribe(action);
      return *this;
    }

   private:
    friend class StateChart;

    struct Rule {
      TTrigger Trigger;
      std::optional<TState> Destination;
      std::optional<Guard> Condition;
    };

    StateConfiguration& Add(Rule rule) {
      _rules.push_back(std::move(rule));
      return *this;
    }

    TState _state{};
    std::optional<TState> _superstate;
    std::vector<Rule> _rules;
    Event<Transition> _entered;
    Event<Transition> _exited;
  };

  explicit StateChart(TState initial) : _state(initial) {}

  Event<Transition> Transitioned;

  StateConfiguration& Configure(TState state) {
    StateConfiguration& configuration = _states[state];
    configuration._state = state;
    return configuration;
  }

  TState State() const { return _state; }
  /// Also true in any of its substates.
  bool IsInState(TState state) const { return std::ranges::count(Lineage(_state), state) > 0; }
  bool CanFire(TTrigger trigger) const { return RuleFor(trigger) != nullptr; }

  /// Throws an InvalidTriggerError for a trigger that is not permitted, be it this one or one that waited. An
  /// exception drops the triggers that still wait.
  void Fire(TTrigger trigger) {
    _waiting.push_back(trigger);
    if (_waiting.size() > 1) return;
    try {
      for (; !_waiting.empty(); _waiting.pop_front()) Run(_waiting.front());
    } catch (...) {
      _waiting.clear();
      throw;
    }
  }

 private:
  /// The state and its superstates, innermost first.
  std::vector<TState> Lineage(TState state) const {
    std::vector<TState> lineage{state};
    while (_states.contains(lineage.back()) && _states.at(lineage.back())._superstate) {
      lineage.push_back(*_states.at(lineage.back())._superstate);
    }
    return lineage;
  }

  const typename StateConfiguration::Rule* RuleFor(TTrigger trigger) const {
    for (const TState state : Lineage(_state)) {
      if (!_states.contains(state)) continue;
      for (const auto& rule : _states.at(state)._rules) {
        if (rule.Trigger == trigger && (!rule.Condition || (*rule.Condition)())) return &rule;
      }
    }
    return nullptr;
  }

  void Run(TTrigger trigger) {
    const auto* rule = RuleFor(trigger);
    if (rule == nullptr)
      throw InvalidTriggerError(fmt::format("The trigger {} is not permitted in the state {}", trigger, _state));
    if (!rule->Destination) return;

    const Transition transition{_state, *rule->Destination, trigger};
    std::vector<TState> left = Lineage(transition.Source);
    std::vector<TState> entered = Lineage(transition.Destination);
    const std::size_t reentered = transition.Source == transition.Destination ? 1 : 0;
    while (left.size() > reentered && !entered.empty() && left.back() == entered.back()) {
      left.pop_back();
      entered.pop_back();
    }

    for (const TState state : left) Configure(state)._exited.Raise(transition);
    _state = transition.Destination;
    Transitioned.Raise(transition);
    for (; !entered.empty(); entered.pop_back()) Configure(entered.back())._entered.Raise(transition);
  }

  TState _state;
  std::map<TState, StateConfiguration> _states;
  /// The trigger that is running, and those behind it.
  std::deque<TTrigger> _waiting;
};

}  // namespace Platform
