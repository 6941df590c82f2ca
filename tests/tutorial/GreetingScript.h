#pragma once

// How a script of the tutorial is written: a small stage that greets the player, points at a door until it is tapped,
// and waits for it to open, while it keeps the shop out of sight and the settings locked.

#include <string>
#include <vector>

#include "platform/widgets/Button.h"
#include "support/FakeStories.h"
#include "tutorial/controller/FtueControllerPresenter.h"

namespace Testing {

using namespace Plumtide::Scenes::FTUE;
using namespace CV::Framework::Core;

struct DoorOpenedSignal : Signal {
  DESCRIBE_BASES(DoorOpenedSignal, Signal)
};

class GreetingModel final : public FtueControllerModel {};

class GreetingView final : public FtueControllerView<GreetingModel> {
 public:
  Button& Door() const { return *_door; }
  Node& Shop() const { return *_shop; }
  Button& Settings() const { return *_settings; }

 private:
  Wired<Button> _door{this, "door"};
  Wired<Node> _shop{this, "shop"};
  Wired<Button> _settings{this, "settings"};
};

class GreetingPresenter final : public FtueControllerPresenter<GreetingView, GreetingModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

  std::vector<std::string> Steps;

 private:
  std::string AnalyticsCategory() const override { return "Greeting"; }
  Ref<Node> HandParent() const override { return &View->GetNode(); }

  Routine HideUnUsedUi() override {
    StartRoutine(KeepSceneObjectInactive(&View->Shop()));
    StartRoutine(KeepButtonNotInteractable(&View->Settings()));
    co_return;
  }

  Routine PlaySequence() override {
    co_await TriggerDialog("Greeting_1", 0.5s);
    Steps.emplace_back("greeted");
    co_await PointAtButtonAndWaitForClick(2s, &View->Door().GetNode(), View->Door().Clicked, WindowLayer::Screen, 300);
    Steps.emplace_back("door tapped");
    co_await WaitForSignal<DoorOpenedSignal>();
    Steps.emplace_back("door open");
  }
};

/// The template of the greeting's view.
inline constexpr std::string_view GreetingQml = R"(
  Item {
    anchors.fill: parent
    View { type: "GreetingView" }
    SlabButton { id: door; objectName: "door"; x: 900; y: 300; width: 200; height: 120; text: "Door" }
    Item { id: shop; objectName: "shop" }
    SlabButton { id: settings; objectName: "settings"; width: 120; height: 80; text: "Settings" }
  })";

}  // namespace Testing
