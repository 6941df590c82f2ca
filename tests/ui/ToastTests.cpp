/*
 * Opens toasts through the toast manager of a running scene and reads back from the scene's nodes
 * what a player would see. Error toasts cover the stacking, the queue, clicks, swipes and the
 * parent of the views; further kinds, registered by the tests themselves, cover missing
 * controllers and views, a template with its own move controller and a toast with a button.
 * Opening and closing take time, so a test steps the scene before it looks. A kind needs both a
 * controller and a view factory: RegisterToast supplies the two together, RegisterController just
 * the first.
 */
#include "framework/core/clearable/IClearable.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/host/Screen.h"
#include "platform/scene/ViewTypes.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Canvas.h"
#include "ui/SharedUiTest.h"
#include "ui/toasts/ButtonToasts.h"
#include "ui/toasts/ErrorToast.h"
#include "ui/toasts/IToastControllerManager.h"
#include "ui/toasts/IToastViewManager.h"
#include "ui/toasts/MoveController.h"

using CV::Framework::Clearable::IClearable;
using CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace CV::Framework::ToastNotifications;
using ExternalData::OneButtonToastOpenData;
using ExternalData::ToastOpenData;
using Managers::IToastControllerManager;
using Managers::IToastViewManager;
using MoveControllers::DefaultMoveController;
using MoveControllers::MoveController;
using QueuePriorityElement::DefaultToastPriority;
using Scenes::Generic::UI::ErrorToast::ErrorToastController;
using Scenes::Generic::UI::ErrorToast::ErrorToastModel;
using Scenes::Generic::UI::ErrorToast::ErrorToastView;
using testing::ElementsAre;
using Toast::IToastController;
using Toast::OneButtonToast::OneButtonToastController;
using Toast::OneButtonToast::OneButtonToastModel;
using Toast::OneButtonToast::OneButtonToastView;

class Toasts : public SharedUiTest {
 protected:
  Toasts() { Enter(); }

  static IToastManager& Manager() { return *Resolve<IToastManager>(); }

  // An empty lifetime leaves the time to the toast's default, while 0s keeps it open until
  // something closes it.
  static void Open(std::string text, int priority = DefaultToastPriority, std::optional<Seconds> lifetime = {}) {
    ErrorToastData data(std::move(text));
    data.Priority = priority;
    data.Lifetime = lifetime;
    Manager().OpenToast(data);
  }

  /// From the top down.
  static std::vector<std::string> Shown() {
    auto views = Scene::Active()->Root()->GetComponentsInChildren<ErrorToastView>();
    // Y grows upwards on the screen, so the greatest comes first. The order is that of the moment:
    // while toasts still move it may not be the final one.
    std::ranges::sort(views, std::greater(), [](const auto& view) { return view->GetNode().ScreenPosition().Y; });
    std::vector<std::string> texts;
    for (const auto& view : views) texts.push_back(view->GetNode().template GetComponentInChildren<Label>()->Text());
    return texts;
  }

  std::vector<std::string> WaitForShown() {
    player.WaitFor("errorToast", 1s);
    // The first wait ends as soon as a toast exists; the extra second lets it finish opening and
    // gives others time to turn up as well.
    StepFor(1s);
    return Shown();
  }

  void Swipe(float pixels, Seconds duration = 300ms) {
    const Vector2 start = player.Find("errorToast")->ScreenRect().Min + Vector2{20, 40};
    player.Drag(start, start + Vector2{pixels, 0}, duration);
    StepFor(1s);
  }
};

TEST_F(Toasts, ThreeAreStackedNewestFirstAndTheRestWaitByPriority) {
  Manager().OpenToast(ErrorToastData("error_connectionfailed_desc", true));
  Open("b");
  Open("c");
  Open("Shop is unavailable", 1);
  StepFor(2s);
  // Four are opened and three fit. The first keeps its lead in spite of its priority, then
  // priority 1 goes ahead of b, and c waits. Each one that opens goes on top, hence the reverse
  // order.
  EXPECT_THAT(Shown(), ElementsAre("b", "Shop is unavailable", testing::StartsWith("We cannot reach")));
  player.Screenshot("toasts");

  StepFor(5s);
  EXPECT_THAT(Shown(), ElementsAre("c"));
  Open("never");
  Open("nor this");
  StepFrames(3);
  // Clear has to drop the queue along with what is shown, or a waiting toast would open during the
  // next two seconds.
  Resolve<IClearable>()->Clear();
  StepFor(2s);
  EXPECT_THAT(Shown(), testing::IsEmpty());

  Speak("de");
  Manager().OpenToast(ErrorToastData("error_connectionfailed_desc", true));
  Open("Wilhelmina-Theodora von Seestern hat dir 1 250 000 Münzen geschickt");
  StepFor(2s);
  EXPECT_THAT(Shown(), ElementsAre(testing::StartsWith("Wilhelmina"), testing::Not(testing::StartsWith("We"))));
  player.Screenshot("toasts-de");
}

TEST_F(Toasts, AClickRunsItsActionOnceAndTheOpeningIsReportedOnce) {
  int clicks = 0;
  ErrorToastData data("tap me");
  data.ClickEvent = {&stage, [&](IToastController& toast) {
                       ++clicks;
                       toast.Close();
                     }};
  Manager().OpenToast(data);
  std::vector<bool> changes;
  // Subscribes while the toast is still opening; a second later the report of true would be
  // missed.
  player.WaitFor("errorToast")
      ->GetComponent<ErrorToastView>()
      ->ToastChangeActiveFinishedEvent.Subscribe(&stage, [&](bool active) { changes.push_back(active); });
  StepFor(1s);
  player.TapAt(player.Find("errorToast")->ScreenPosition());
  player.WaitUntilGone("errorToast", 1s);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(changes, ElementsAre(true, false));
}

// Of the display's pixels, which a doubled display (QT_SCALE_FACTOR=2) has two of for each of the screen's.
TEST_F(Toasts, OnlyASwipeOfMoreThan200PixelsCloses) {
  const float ratio = Platform::Screen::DevicePixelRatio();
  Open("swipe me", DefaultToastPriority, 0s);
  StepFor(10s);
  const Vector2 rest = player.Find("errorToast")->ScreenPosition();
  // Drag takes screen units. At a ratio of 2, 200 / 2 = 100 units are 200 display pixels, which is
  // not enough, while 201 / 2 = 100.5 units are 201 and close the toast.
  Swipe(200 / ratio);
  EXPECT_LT(Distance(player.WaitFor("errorToast", 0s)->ScreenPosition(), rest), 0.5f);
  Swipe(201 / ratio);
  EXPECT_FALSE(player.Sees("errorToast"));

  Open("held past its time", DefaultToastPriority, 2s);
  StepFor(1s);
  // The drag lasts from second 1 to second 4, beyond the lifetime of 2s. At a ratio of 1 or 2 its
  // 100 units are too short to close as a swipe, so it is the time that does it.
  Swipe(100, 3s);
  EXPECT_FALSE(player.Sees("errorToast"));
}

TEST_F(Toasts, OneThatCannotBeMadeDoesNotHoldUpTheQueue) {
  struct UnknownData : ToastOpenData {};
  ExpectError("didn't register.");
  Manager().OpenToast(UnknownData());
  Open("next");
  player.WaitFor("errorToast", 1s);
}

// Another kind with the error toast's view, whose controller holds a service of the scene.
struct NoticeData final : ErrorToastData {
  using ErrorToastData::ErrorToastData;
};

struct UnregisteredData final : ToastOpenData {};

// Takes ErrorToastData although it is registered for NoticeData, which derives from it.
class NoticeToastController final : public Toast::ToastController<ErrorToastView, ErrorToastModel, ErrorToastData> {
 public:
  Inject<IWindowManager> Windows;
};

class NoticeToastFactory final : public Object {
 public:
  // Finishes normally but without a view, unlike a kind for which no factory was registered.
  Task<Ref<ErrorToastView>> CreateNothing(Ref<Node>) { co_return nullptr; }
};

TEST_F(Toasts, EachClassOfOpenDataGetsTheControllerLastRegisteredForItMadeWithTheScenesServices) {
  auto& controllers = *Resolve<IToastControllerManager>();
  controllers.RegisterController<ErrorToastController, NoticeData>();
  EXPECT_TRUE(std::dynamic_pointer_cast<ErrorToastController>(controllers.CreateController<NoticeData>()));

  // The second registration for the same class replaces the first.
  controllers.RegisterController<NoticeToastController, NoticeData>();
  const auto notice = std::dynamic_pointer_cast<NoticeToastController>(controllers.CreateController<NoticeData>());
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->Windows.Get(), &Windows());
  // The lookup goes by the exact class: a new controller for NoticeData leaves that of its base
  // ErrorToastData alone.
  EXPECT_TRUE(std::dynamic_pointer_cast<ErrorToastController>(controllers.CreateController<ErrorToastData>()));

  ExpectError("Toast controller for Testing::(anonymous namespace)::UnregisteredData didn't register.");
  EXPECT_EQ(controllers.CreateController<UnregisteredData>(), nullptr);
}

TEST_F(Toasts, ViewsGoUnderTheToastParentWhileItLivesAndElseUnderTheMainCanvas) {
  const Ref<Node> holder = Show(R"(ScreenCanvas { objectName: "holder" })");
  Manager().SetToastParent(holder);
  Open("held", DefaultToastPriority, 1s);
  EXPECT_EQ(player.WaitFor("errorToast")->Parent(), holder);
  player.WaitUntilGone("errorToast", 3s);

  holder->Destroy();
  // The test does not reset the parent itself: one frame after the holder is destroyed the manager
  // must have none left.
  StepFrames(1);
  EXPECT_FALSE(Resolve<IToastViewManager>()->Parent());
  Open("on the canvas");
  EXPECT_EQ(player.WaitFor("errorToast")->Parent(), &Resolve<IWindowManagerFactory>()->GetMainCanvas()->GetNode());
}

TEST_F(Toasts, AKindWithoutAViewFailsAloneAndTheNextOneOpens) {
  Resolve<IToastControllerManager>()->RegisterController<ErrorToastController, NoticeData>();
  ExpectError("Toast view for Testing::(anonymous namespace)::NoticeData didn't register.");
  Manager().OpenToast(NoticeData("unseen"));
  Open("first");
  EXPECT_THAT(WaitForShown(), ElementsAre("first"));
  Manager().CloseToasts();
  player.WaitUntilGone("errorToast", 1s);

  const auto factory = Make<NoticeToastFactory>();
  // Registered in full this time; the failure comes later, when the factory's task yields null.
  Manager().RegisterToast<ErrorToastController, NoticeData>(factory.get(), &NoticeToastFactory::CreateNothing);
  ExpectError("Couldn't create View: ErrorToastController");
  Manager().OpenToast(NoticeData("unseen"));
  Open("second");
  EXPECT_THAT(WaitForShown(), ElementsAre("second"));
}

// A template's own move controller, which stacks the older toasts upwards.
class RisingMoveController final : public MoveController {
  Vector2 GetOpenedPosition() const override { return OpenedPosition; }
  Vector2 GetClosedPosition() const override { return OpenedPosition + Vector2{480, 0}; }
  // The gap of 10 is added once per place: an order of 2 with a total offset of 150 gives 150 + 10
  // * 2 = 170 from the opened position.
  Vector2 GetOrderPosition(int order, float totalOffset) const override {
    return OpenedPosition + Vector2{0, totalOffset + 10 * static_cast<float>(order)};
  }
};

class RisingToastFactory final : public Object {
 public:
  Task<Ref<ErrorToastView>> CreateView(Ref<Node> parent) {
    co_return Template(File).Instantiate(parent)->GetComponent<ErrorToastView>();
  }

  const Path File = Paths::Data() / "RisingToast.qml";
};

TEST_F(Toasts, AToastMovesWithTheMoveControllerOfItsTemplate) {
  // The template names its components by type as strings, so the move controller has to be
  // registered before the template is instantiated.
  ViewTypes::Register<RisingMoveController>();
  const auto factory = Make<RisingToastFactory>();
  Files::Write(factory->File, R"(import Plumtide.Kit
Toast {
    id: toast
    objectName: "errorToast"
    View { type: "ErrorToastView"; property Item toastButton: toast.button }
    View { type: "RisingMoveController" }
    BodyText { id: toastText; anchors { fill: parent; margins: 16 } }
})");
  Manager().RegisterToast<ErrorToastController, NoticeData>(factory.get(), &RisingToastFactory::CreateView);
  Manager().OpenToast(NoticeData("older"));
  Manager().OpenToast(NoticeData("newer"));
  StepFor(3s);
  // Reversed against the default, where the newest is on top.
  EXPECT_THAT(Shown(), ElementsAre("older", "newer"));
  for (const auto& view : Scene::Active()->Root()->GetComponentsInChildren<ErrorToastView>()) {
    EXPECT_FALSE(view->GetNode().GetComponent<DefaultMoveController>());
  }
}

// The game has no toast with one button; this one shows what the kit does with it.
using Journal = std::vector<std::string>;

struct ReminderToastData : OneButtonToastOpenData {
  using OneButtonToastOpenData::OneButtonToastOpenData;
  // Not owned; points to the fixture's journal. It has to be set before the button is tapped,
  // because OnButtonClick writes through it.
  Journal* Log = nullptr;
};

using ReminderToastModel = OneButtonToastModel<ReminderToastData>;

class ReminderToastView final : public OneButtonToastView<ReminderToastModel> {};

class ReminderToastController final
    : public OneButtonToastController<ReminderToastView, ReminderToastModel, ReminderToastData> {
  void OnButtonClick() override { Model->OpenData->Log->push_back("hook"); }
};

class ReminderToastFactory final : public Object {
 public:
  Task<Ref<ReminderToastView>> CreateView(Ref<Node> parent) {
    co_return Template(File).Instantiate(parent)->GetComponent<ReminderToastView>();
  }

  const Path File = Paths::Data() / "ReminderToast.qml";
};

class ReminderToasts : public Toasts {
 protected:
  ReminderToasts() {
    ViewTypes::Register<ReminderToastView>();
    // The factory exists already, since members with initializers are built before the
    // constructor's body; its file must be there before the first toast opens.
    Files::Write(factory->File, R"(import Plumtide.Kit
Toast {
    id: toast
    objectName: "reminderToast"
    View { type: "ReminderToastView"; property Item toastButton: toast.button }
    SlabButton { id: button; objectName: "remind"; x: parent.width - width - 22; y: 34; width: 160; height: 82; text: "Later" }
})");
    Manager().RegisterToast<ReminderToastController, ReminderToastData>(factory.get(),
                                                                        &ReminderToastFactory::CreateView);
  }

  // With an empty action, a tap on the button reaches just the hook. The journal gets one word per
  // call, which makes the order of the calls visible.
  ReminderToastData Reminder(bool withAction) {
    ReminderToastData data(withAction ? Action{&stage, [this] { journal.push_back("action"); }} : Action{},
                           {&stage, [this](IToastController&) { journal.push_back("click"); }});
    data.Log = &journal;
    // Zero keeps the toast from running out, so that the click is what closes it.
    data.Lifetime = 0s;
    return data;
  }

  // Kept here because RegisterToast is given a raw pointer.
  std::shared_ptr<ReminderToastFactory> factory = Make<ReminderToastFactory>();
  Journal journal;
};

TEST_F(ReminderToasts, TheButtonRunsItsActionThenTheHookAndLeavesTheToastOpenUntilItIsClicked) {
  for (const bool withAction : {true, false}) {
    Manager().OpenToast(Reminder(withAction));
    player.WaitFor("reminderToast");
    StepFor(1s);
    player.Tap("remind");
    player.Tap("remind");
    StepFor(1s);
    EXPECT_TRUE(player.Sees("reminderToast"));
    // Near the left edge, away from the button, which sits at the right.
    player.TapAt(player.Find("reminderToast")->ScreenRect().Min + Vector2{40, 40});
    player.WaitUntilGone("reminderToast", 1s);
    if (withAction) {
      // The exchange empties the journal for the second pass. The click handler does not call
      // Close, so this kind of toast closes of its own accord after a click.
      EXPECT_THAT(std::exchange(journal, {}), ElementsAre("action", "hook", "action", "hook", "click"));
    } else {
      EXPECT_THAT(std::exchange(journal, {}), ElementsAre("hook", "hook", "click"));
    }
  }
}

}  // namespace
}  // namespace Testing
