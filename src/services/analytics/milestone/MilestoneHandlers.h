/*
 * Layers the milestone events so that each class adds one part: the outer base fixes the event
 * name, the tutorial base adds the type and takes both sub types from the signal, and the final
 * handlers add parameters where a step has them. FillData does double duty, since it stores the
 * sub types that the getters return later. A handler therefore holds the texts of the last signal
 * it was filled from.
 */
#pragma once

// The user-session handlers that turn a tutorial step into a "milestone" event for the game server.

#include "services/analytics/AnalyticsHandlers.h"
#include "services/analytics/FtueAnalyticsSignals.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"

namespace Plumtide::Services::Analytics::Handlers::Milestone {

using CV::Framework::Analytics::EventText;
using CV::Framework::Analytics::EventParameters::IUserSessionEventParametersWriter;
using Engine::Tracking::Signals::Milestone::FTUE::AppStartUpAnalyticsSignal;

// Leaves the types and the payload to derived classes and settles only the name, which they share.
template <class TSignal>
class MilestoneAnalyticsHandler : public CV::Framework::Analytics::UserSession::UserSessionAnalyticsHandler<TSignal> {
 public:
  using CV::Framework::Analytics::UserSession::UserSessionAnalyticsHandler<TSignal>::UserSessionAnalyticsHandler;

 protected:
  EventText EventName() const override { return std::string(Engine::Tracking::Domain::EventNames::Milestone); }
};

/// Nothing raises its signal yet. Its type and sub type stay absent.
class AppStartUpAnalyticsHandler final : public MilestoneAnalyticsHandler<AppStartUpAnalyticsSignal> {
 public:
  using MilestoneAnalyticsHandler::MilestoneAnalyticsHandler;

 private:
  EventText EventType() const override { return {}; }
  EventText EventSubType() const override { return {}; }
  // A constant, unlike the tutorial steps below, so this handler needs no stored text and its
  // FillData can stay empty.
  EventText EventSubSubType() const override { return "001_appStartUp_01_init"; }
  void FillData(const AppStartUpAnalyticsSignal& /*signal*/, IUserSessionEventParametersWriter& /*writer*/) override {}
};

}  // namespace Plumtide::Services::Analytics::Handlers::Milestone

namespace Plumtide::Services::Analytics::Handlers::Milestone::FTUE {

/// A step of the tutorial: its category and identifier come from the signal.
template <class TSignal>
class MilestoneFtueAnalyticsHandler : public MilestoneAnalyticsHandler<TSignal> {
 public:
  using MilestoneAnalyticsHandler<TSignal>::MilestoneAnalyticsHandler;

 protected:
  EventText EventType() const override { return std::string(Engine::Tracking::Domain::EventTypes::FTUE); }
  // Valid for a signal only once FillData has stored its text; until then it gives the previous
  // signal's value, or an empty one at first.
  EventText EventSubType() const override { return _subType; }
  EventText EventSubSubType() const override { return _subSubType; }

  // Leaves the writer alone, so a plain step is sent without parameters of its own. Both fields
  // are assigned on each call, so no text from an earlier step remains.
  void FillData(const TSignal& signal, IUserSessionEventParametersWriter& /*writer*/) override {
    _subType = signal.FtueSubType;
    _subSubType = signal.FtueStepSubSubType;
  }

 private:
  // Private, so a derived handler can set these only by calling this class's FillData.
  std::string _subType;
  std::string _subSubType;
};

// Adds nothing to its base: the signal's two texts are enough to describe an ordinary step.
class DefaultFtueStepAnalyticsHandler final
    : public MilestoneFtueAnalyticsHandler<Engine::Tracking::Signals::Milestone::FTUE::DefaultFtueStepAnalyticsSignal> {
 public:
  using MilestoneFtueAnalyticsHandler::MilestoneFtueAnalyticsHandler;
};

}  // namespace Plumtide::Services::Analytics::Handlers::Milestone::FTUE

namespace Plumtide::Services::Analytics::Handlers::Milestone::FTUE::ResultScreen {

using Engine::Tracking::Signals::Milestone::FTUE::ResultScreen::FtueResultScreenEndAnalyticsSignal;

class FtueResultScreenEndAnalyticsHandler final
    : public MilestoneFtueAnalyticsHandler<FtueResultScreenEndAnalyticsSignal> {
 public:
  using MilestoneFtueAnalyticsHandler::MilestoneFtueAnalyticsHandler;

 private:
  void FillData(const FtueResultScreenEndAnalyticsSignal& signal, IUserSessionEventParametersWriter& writer) override {
    // Needed because the override hides the base's version: without it, the sub types would never
    // be stored and the event would not say which step it belongs to.
    MilestoneFtueAnalyticsHandler::FillData(signal, writer);
    // Written for both outcomes, so a result screen that was not skipped reports false and does
    // not drop the key.
    writer.AddParameter("resultScreenSkipped", signal.HasSkipped);
  }
};

}  // namespace Plumtide::Services::Analytics::Handlers::Milestone::FTUE::ResultScreen

namespace Plumtide::Services::Analytics::Handlers::Milestone::FTUE::Game {

using Engine::Tracking::Signals::Milestone::FTUE::Game::FtueSecondGameEndAnalyticsSignal;

class FtueSecondGameEndAnalyticsHandler final : public MilestoneFtueAnalyticsHandler<FtueSecondGameEndAnalyticsSignal> {
 public:
  using MilestoneFtueAnalyticsHandler::MilestoneFtueAnalyticsHandler;

 private:
  void FillData(const FtueSecondGameEndAnalyticsSignal& signal, IUserSessionEventParametersWriter& writer) override {
    // Stores the step's sub types first; the lines below only add the figures of the game.
    MilestoneFtueAnalyticsHandler::FillData(signal, writer);
    // The reported keys differ from the signal's field names: a CorrectDaubCount of 12 and a
    // MissedCellsCount of 3 become numberOfHits=12 and numberOfMisses=3. The figures are passed on
    // as they are, zeros included.
    writer.AddParameter("numberOfHits", signal.CorrectDaubCount);
    writer.AddParameter("numberOfMisses", signal.MissedCellsCount);
    writer.AddParameter("numberOfHighlights", signal.HighlightCount);
    writer.AddParameter("numberOfPowerUps", signal.PowerUpsUsedCount);
    writer.AddParameter("playerRank", signal.PlayerRank);
  }
};

}  // namespace Plumtide::Services::Analytics::Handlers::Milestone::FTUE::Game
