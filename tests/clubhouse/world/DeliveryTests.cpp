#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseInstaller.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/delivery/DeliveryPresenter.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "profile/levelup/ILevelUpManager.h"
#include "support/FakeClubhouse.h"
#include "support/FakeConnection.h"
#include "support/FakeDeliveries.h"
#include "support/FakeFtue.h"
#include "support/FakeWorld.h"
#include "support/scene/SceneTest.h"
#include "ui/SharedUiInstaller.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;
using Plumtide::Scenes::Clubhouse::Signals::DeliveryBoxClicked;
using Plumtide::Scenes::Clubhouse::Signals::DeliveryOpeningFailed;
using Plumtide::Scenes::Clubhouse::Signals::ShowDeliveryTruckSignal;
using Plumtide::Scenes::Clubhouse::Signals::ShowVaultDeliverySignal;
using Plumtide::Scenes::Clubhouse::Signals::VaultClicked;
using Plumtide::Scenes::Clubhouse::Signals::VaultFinishedOpening;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Clubhouse;
using CV::Framework::LevelUpUI::LevelUpPopUpState;
using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::ToastNotifications::ExternalData::ToastOpenData;
using CV::Framework::ToastNotifications::Factories::ToastControllerType;
using CV::Framework::ToastNotifications::Managers::ToastViewCreator;

struct LevelUps final : Scenes::Generic::LevelUp::IPTDLevelUpManager {
  DESCRIBE_BASES(LevelUps, IPTDLevelUpManager)
  bool PopUpAvailable() const override { return Available; }
  void SetPopUpAvailable(bool available) override { Available = available; }
  LevelUpPopUpState State() const override { return LevelUpPopUpState::None; }
  bool Available = true;
};

struct Toasts final : CV::Framework::ToastNotifications::Managers::IToastManager {
  DESCRIBE_BASES(Toasts, IToastManager)
  void CloseToasts() override {}
  void ClearToastQueue() override {}
  void SetToastParent(Ref<Node>) override {}
  std::vector<std::string> Errors;

 protected:
  void Enqueue(TypeId, std::shared_ptr<ToastOpenData> data) override {
    if (const auto* error = dynamic_cast<const ErrorToastData*>(data.get())) Errors.push_back(error->ErrorMessage);
  }
  void RegisterToast(TypeId, ToastControllerType, ToastViewCreator) override {}
};

/// A world with a camera, and a truck, a box and a vault whose animations only raise their cues: the truck puts the
/// box down a second after it sets off, and the vault lands a second after it begins to fall.
class DeliveryInTheWorld : public SceneTest {
 protected:
  DeliveryInTheWorld() {
    Scenes::Generic::RegisterSharedUiViews();
    RegisterClubhouseViews();
    Services->BindInstance(link);
    Services->BindInstance(service);
    Services->BindInstance(ftue);
    Services->BindInstance(home);
    Services->BindInstance(login);
    login->SetState(LoginState::SignedInGameServerIdle);
    EnterScene([this](Container& scene) {
      scene.BindInstance(world);
      scene.BindInstance(levelUps);
      scene.BindInstance(toasts);
    });
    view = Show(R"(World {
      id: world
      View { type: "Platform::Listener"; widget: true }
      Item { id: camera
        View { type: "CameraController"; property var cameras: [world]; property Item cameraBounds: bounds
               property Item collider: lens; property Item audioListener: world }
        Collider { id: lens; isTrigger: true } }
      Item { id: bounds; View { type: "CameraBounds"; property point position: Qt.point(0, 0); property point size: Qt.point(40, 30) } }
      Item { id: holder; View { type: "DeliveryTruck"; property Item truck: truck; property Item animator: truckAnimator } }
      Item { id: truck; objectName: "truck"; visible: false
        StateAnimator { id: truckAnimator
          Clip { name: "Drive"; Cue { time: 1; event: "BoxDelivered" } Cue { time: 2; event: "TruckExited" } }
          Clip { name: "Sounds"; when: false; Cue { time: 0; event: "TruckStopping" } Cue { time: 0; event: "TruckHonking" } } } }
      Item { id: box; objectName: "box"; View { type: "DeliveryBox"; property Item animator: boxAnimator }
        StateAnimator { id: boxAnimator; parameters: ({ boxState: 0, isVisible: false })
          Clip { name: "Hidden" } Clip { name: "Open"; trigger: "open" } } }
      Item { id: vault; objectName: "vault"; visible: false
        View { type: "DeliveryVault"; property Item vault: vault; property Item animator: vaultAnimator }
        StateAnimator { id: vaultAnimator; parameters: ({ safeState: 1, isVisible: false })
          Clip { name: "Hidden" }
          Clip { name: "Drop"; when: vaultAnimator.parameters.isVisible && vaultAnimator.parameters.safeState === 0
                 Cue { time: 1; event: "VaultDelivered" } }
          Clip { name: "Gone"; when: false; Cue { time: 0; event: "VaultDisappeared" } } } }
      Item { id: boxTarget; x: 300 }
      Item { id: vaultTarget; x: -300 }
      View { type: "DeliveryView"; property Item regularBox: box; property Item vault: vault; property Item deliveryTruck: holder
             property Item clubhouseCamera: world; property Item boxCameraTarget: boxTarget
             property Item vaultCameraTarget: vaultTarget; property real cameraMoveTime: 0.5 } })")
               ->GetComponent<DeliveryView>();
    world->Camera = view->GetNode().GetComponentInChildren<CameraController>();
    world->Box = view->RegularBox();
    world->Safe = view->Vault();
    presenter = Scene::Active()->GetContainer()->Create<DeliveryPresenter>(view, std::make_shared<DeliveryModel>());
  }

  static std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>> Items(int count) {
    std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>> items;
    for (int i = 0; i < count; ++i)
      items.push_back(std::make_shared<Services::Clubhouse::Catalog::Domain::ClubItemData>());
    return items;
  }
  void Load() {
    Signals->SendEmpty<ClubhouseLoadedSignal>();
    StepFrames(2);
  }
  bool TruckDrives() const { return view->Truck()->IsActive(); }

  std::shared_ptr<FakeConnection> link = std::make_shared<FakeConnection>();
  std::shared_ptr<FakeDeliveries> service = std::make_shared<FakeDeliveries>();
  std::shared_ptr<FakeFtue> ftue = std::make_shared<FakeFtue>();
  std::shared_ptr<FakeClubhouse> home = std::make_shared<FakeClubhouse>();
  std::shared_ptr<CV::Framework::SharedModels::Login::SharedLoginModel> login =
      std::make_shared<CV::Framework::SharedModels::Login::SharedLoginModel>();
  std::shared_ptr<FakeWorld> world = Make<FakeWorld>();
  std::shared_ptr<LevelUps> levelUps = std::make_shared<LevelUps>();
  std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
  Ref<DeliveryView> view;
  std::shared_ptr<DeliveryPresenter> presenter;
  const std::vector<ShowDeliveryTruckSignal>& trucks = Record<ShowDeliveryTruckSignal>();
  const std::vector<ShowVaultDeliverySignal>& vaults = Record<ShowVaultDeliverySignal>();
  const std::vector<DeliveryBoxClicked>& boxClicks = Record<DeliveryBoxClicked>();
  const std::vector<VaultClicked>& vaultClicks = Record<VaultClicked>();
  const std::vector<DeliveryOpeningFailed>& failures = Record<DeliveryOpeningFailed>();
};

TEST_F(DeliveryInTheWorld, OneTruckWaitsForTheGateDropsTheBoxAndOpensItInFront) {
  service->Items = Items(2);
  service->Answer.reset();
  presenter->ShowDeliveryTruck();
  presenter->ShowDeliveryTruck();
  StepFor(1s);
  EXPECT_TRUE(presenter->HasPendingDelivery());
  EXPECT_TRUE(trucks.empty());

  world->SetEventAvailable(true);
  StepFrames(2);
  EXPECT_EQ(trucks.size(), 1u);
  EXPECT_FALSE(world->IsEventAvailable());
  EXPECT_FALSE(TruckDrives()) << "not before the camera has arrived";
  StepFor(600ms);
  EXPECT_TRUE(TruckDrives());
  EXPECT_TRUE(service->DeliveryTruckActive);
  presenter->ShowDeliveryTruck();  // still on its way: not again

  StepFor(1s);
  EXPECT_EQ(view->RegularBox()->ItemCount(), 2);
  EXPECT_THAT(service->Openings, testing::ElementsAre(false));
  EXPECT_EQ(boxClicks.size(), 1u);
  EXPECT_FALSE(levelUps->Available);
  EXPECT_FALSE(service->DeliveryTruckActive);

  service->DeliveryBoxOpened.Raise({});
  service->Pending->TrySetResult(true);
  StepFor(2s);
  EXPECT_EQ(view->GetNode().Find("box")->GetComponentInChildren<Animator>()->State(), "Open");
  EXPECT_FALSE(TruckDrives());
  EXPECT_TRUE(failures.empty());
  EXPECT_FALSE(world->IsEventAvailable()) << "held until the unboxing is done";
  EXPECT_EQ(trucks.size(), 1u);
}

TEST_F(DeliveryInTheWorld, AtTheStartAVaultComesFirstAndWhatATruckBroughtOpensWithoutOne) {
  struct Case {
    const char* Name;
    int Items, Delivered, Vaults, Dropped;
    bool Tutorial;
    std::size_t Trucks, VaultDrops;
    std::vector<bool> Openings;
    int VaultOpenings;
  };
  const Case cases[]{
      {"new vault mails drop first", 1, 0, 2, 0, false, 0, 1, {}, 0},
      {"a standing vault opens at once", 1, 0, 1, 1, false, 0, 0, {}, 1},
      {"a brought box opens in the background", 3, 3, 0, 0, false, 0, 0, {true}, 0},
      {"new box mails come by truck", 1, 0, 0, 0, false, 1, 0, {}, 0},
      {"nothing during the tutorial", 1, 0, 2, 0, true, 0, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    service->Items = Items(c.Items);
    service->Delivered = c.Delivered;
    service->Vaults = c.Vaults;
    service->Dropped = c.Dropped;
    service->Openings.clear();
    service->VaultOpenings = 0;
    service->Answer = true;
    ftue->Stage = c.Tutorial ? Services::FTUE::FtueStage::IntroScene : Services::FTUE::FtueStage::Completed;
    const std::size_t truckCount = trucks.size(), vaultCount = vaults.size();
    world->SetEventAvailable(true);
    Load();
    EXPECT_EQ(trucks.size() - truckCount, c.Trucks);
    EXPECT_EQ(vaults.size() - vaultCount, c.VaultDrops);
    EXPECT_EQ(service->Openings, c.Openings);
    EXPECT_EQ(service->VaultOpenings, c.VaultOpenings);
    // Whatever started drops its vault or drives off before the next case, whose presenter starts afresh over the
    // same view.
    StepFor(4s);
    presenter->EndLifetime();
    presenter = Scene::Active()->GetContainer()->Create<DeliveryPresenter>(view, std::make_shared<DeliveryModel>());
  }
}

TEST_F(DeliveryInTheWorld, AVaultDropsAfterTheCameraAndOpensOnceItHasLanded) {
  service->Vaults = 1;
  service->Answer.reset();
  world->SetEventAvailable(true);
  Load();
  EXPECT_EQ(vaults.size(), 1u);
  StepFor(600ms);
  EXPECT_TRUE(player.Sees("vault"));
  EXPECT_EQ(service->VaultOpenings, 0);
  StepFor(1s);
  EXPECT_EQ(service->VaultOpenings, 1);
  EXPECT_EQ(service->Dropped, 1);
  EXPECT_EQ(vaultClicks.size(), 1u);

  service->VaultOpened.Raise({});
  service->Pending->TrySetResult(true);
  StepFrames(2);
  EXPECT_EQ(view->Vault()->CurrentState(), DeliveryVault::State::Opening);
  // Once the unboxing is done and no vault mail is left, it goes.
  service->Vaults = 0;
  Signals->SendEmpty<VaultFinishedOpening>();
  StepFrames(2);
  EXPECT_FALSE(view->Vault()->IsShown());
}

// What the truck and the unboxing took comes back, however the opening fails.
TEST_F(DeliveryInTheWorld, AnOpeningThatShowsNothingGivesBackTheGateAndTheLevelUps) {
  enum class Outcome { Unanswered, Empty, Refused };
  for (const Outcome outcome : {Outcome::Unanswered, Outcome::Empty, Outcome::Refused}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    service->Items = Items(1);
    service->Delivered = 1;
    service->Answer.reset();
    service->DeliveryBoxOpening = true;
    world->SetEventAvailable(false);
    const std::size_t before = failures.size();
    Load();
    ASSERT_TRUE(service->Pending);
    EXPECT_FALSE(levelUps->Available);
    if (outcome == Outcome::Refused) service->ErrorOccurred.Raise();
    service->Pending->TrySetResult(outcome != Outcome::Unanswered);
    StepFrames(2);
    EXPECT_TRUE(world->IsEventAvailable());
    EXPECT_TRUE(levelUps->Available);
    EXPECT_FALSE(service->DeliveryBoxOpening);
    EXPECT_GE(failures.size() - before, 1u);
    service->Pending.reset();
  }
  EXPECT_THAT(toasts->Errors, testing::ElementsAre("error_delivery_toast"));
}

TEST_F(DeliveryInTheWorld, ALostConnectionClearsTheServiceAndItsReturnLooksAgainWhileTheWorldIsIdle) {
  link->Lost = true;
  EXPECT_EQ(service->Clears, 1);
  service->Items = Items(1);
  world->SetEventAvailable(false);
  link->Lost = false;
  StepFrames(2);
  EXPECT_FALSE(presenter->HasPendingDelivery()) << "the world was busy";

  world->SetEventAvailable(true);
  link->Lost = true;
  link->Lost = false;
  StepFrames(2);
  EXPECT_EQ(trucks.size(), 1u);
}

}  // namespace
}  // namespace Testing
