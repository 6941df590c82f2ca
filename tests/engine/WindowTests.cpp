/*
 * Opens, covers and closes windows of several layers and compares the order of their life-cycle
 * calls with what the player can see and tap. Each window gets a Note with its name and a pointer
 * to the fixture's journal; its controller writes "open", "dispose" and "gone" lines there, and
 * its view gives its node the same name for lookups. Settle lets animations finish and hands over
 * the lines gathered since the last call. The closing tests cover overlays that stand apart from
 * the window stack: the fullscreen loader, a screen's own loader and elements of the view manager.
 */
#include "engine/audiosignals/GenericAudioSignals.h"
#include "engine/core/Loader.h"
#include "engine/windows/WindowCloser.h"
#include "framework/core/mvc/ViewManager.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/windows/FullscreenLoader.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/core/EngineLog.h"
#include "platform/scene/ViewTypes.h"
#include "platform/storage/Files.h"
#include "support/scene/SceneTest.h"

using CV::Framework::Core::WindowSystem::FullscreenLoader::DefaultLoadersFactory;
using CV::Framework::Core::WindowSystem::FullscreenLoader::FullscreenLoaderExceptionHandler;
using CV::Framework::Core::WindowSystem::FullscreenLoader::FullscreenLoaderManager;
using CV::Framework::Core::WindowSystem::FullscreenLoader::IFullscreenLoaderManager;
using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using CV::Framework::Core::WindowSystem::Windows::ParameterizedWindowModel;
using CV::Framework::Core::WindowSystem::Windows::WindowController;
using CV::Framework::Core::WindowSystem::Windows::WindowState;
using CV::Framework::Core::WindowSystem::Windows::WindowView;
using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::SharedModels::Login::SharedLoginModel;

namespace Testing {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Parameters that steer one window. Log must be set before the window opens, because the
// controller writes through it without a null check; Named does so.
struct Note : IWindowParameters {
  std::string Name;
  WindowActionState AfterNext = WindowActionState::Open;
  bool Closable = true;
  Journal* Log = nullptr;
};

using NoteModel = ParameterizedWindowModel<Note>;

class NoteView final : public WindowView<NoteModel> {
  void OnApplyModel(NoteModel& model) override {
    // The node takes the window's name, which is what lets a path such as "b/close" find the
    // button of one particular window.
    GetNode().SetName(model.Parameters->Name);
    if (!model.Parameters->Closable) CloseWindowButton()->GetNode().SetActive(false);
  }
};

/// Windows of one layer and another kind are told apart by their `Kind`.
template <WindowLayer OnLayer, int Kind = 0>
class NoteWindow final : public WindowController<NoteView, NoteModel> {
 public:
  WindowLayer Layer() const override { return OnLayer; }

 private:
  // Reads the name through the model, so it needs the model and its parameters to be there even in
  // the last callback, after the view has been destroyed.
  void Write(std::string_view what) const {
    Model->Parameters->Log->push_back(fmt::format("{} {}", what, Model->Parameters->Name));
  }
  void OnOpen() override { Write("open"); }
  void OnDispose() override { Write("dispose"); }
  void OnViewDestroyed() override { Write("gone"); }
  // Decides what a covered window does when the one above it closes: Open shows it again, Close
  // ends it as well.
  WindowActionState OnPrevWindowClosed(const WindowParameters&) override { return Model->Parameters->AfterNext; }
};

using ScreenNote = NoteWindow<WindowLayer::Screen>;
using PopUpNote = NoteWindow<WindowLayer::PopUp>;
using DialogNote = NoteWindow<WindowLayer::Dialog>;
using OtherPopUpNote = NoteWindow<WindowLayer::PopUp, 1>;

// The middle of a template only. The style's root goes in front and the closing brace is added
// when the file is written.
constexpr std::string_view NoteContent = R"(
    View { type: "NoteView"; property Item closeWindowButton: frame.closeButton; property bool closeOnClickOutside: true }
    PopUpFrame { id: frame; anchors.centerIn: parent; title: "A note" })";

// Root opens an element without closing it, since the shared content follows inside. The styles
// differ in how a window appears and leaves: at once, by tweens or by animator clips.
struct Style {
  const char* Name;
  const char* Root;
};

constexpr Style Plain{"Plain", "Item { anchors.fill: parent"};
constexpr Style Tweened{"Tweened", "PopUpWindow {"};
constexpr Style Animated{"Animated", R"(Item { id: root; anchors.fill: parent
    View { type: "AnimatorTransitionController" }
    StateAnimator {
        id: animator
        parameters: ({ Open: false })
        Clip { name: "Closed"; when: !animator.parameters.Open; length: 0.2 }
        Clip { name: "Open"; when: animator.parameters.Open; length: 0.2 }
    })"};

class WindowFixture : public SceneTest {
 protected:
  explicit WindowFixture(Style style = Tweened) {
    ViewTypes::Register<NoteView>();
    // The last two braces of the format are an escaped closing brace, which ends the element that
    // the style's root opened. The file must exist before a window creates its view from it.
    Files::Write(file, fmt::format("import Plumtide.Kit\n{}{}}}", style.Root, NoteContent));
    EnterScene(Plumtide::Scenes::Shared::WindowCloserInstaller::InstallBindings);
    // The factories capture the fixture and look at the delay and the file on each call, so a test
    // can change either after this constructor and affect the next window.
    Registration().Register<ScreenNote>(&stage, [this](Ref<Node> parent) { return CreateView(parent); });
    Registration().Register<PopUpNote>(&stage, [this](Ref<Node> parent) { return CreateView(parent); });
    Registration().Register<DialogNote>(&stage, [this](Ref<Node> parent) { return CreateView(parent); });
    Registration().Register<OtherPopUpNote>(&stage, [this](Ref<Node> parent) { return CreateView(parent); });
  }
  // Unloading makes windows write their last lines into the journal, so it has to happen here,
  // before the members are destroyed.
  ~WindowFixture() override { Scene::UnloadAll(); }

  // The parent is taken by value because the coroutine may suspend before using it. With a delay
  // of zero it does not suspend at all, and the view is there as soon as the call returns.
  Task<Ref<NoteView>> CreateView(Ref<Node> parent) {
    if (viewDelay > 0s) co_await Delay(viewDelay);
    co_return Template(file).Instantiate(parent)->GetComponent<NoteView>();
  }

  WindowParameters Named(std::string name, WindowActionState afterNext = WindowActionState::Open) {
    const auto note = std::make_shared<Note>();
    note->Name = std::move(name);
    note->AfterNext = afterNext;
    note->Log = &journal;
    return note;
  }

  /// What has happened by the time that everything has come to rest.
  Journal Settle() {
    StepFor(2s);
    // Empties the journal as it returns it, so each expectation lists only what happened since the
    // previous call.
    return std::exchange(journal, {});
  }

  const Path file = Paths::Data() / "Note.qml";
  Journal journal;
  // By default a view arrives a little after Open returns, which leaves a gap in which a window
  // exists without one.
  Seconds viewDelay = 50ms;
};

class WindowsOfEachStyle : public WindowFixture, public testing::WithParamInterface<Style> {
 protected:
  // Passes the suite's style on, so that each test below runs once with every style.
  WindowsOfEachStyle() : WindowFixture(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, WindowsOfEachStyle, testing::Values(Plain, Tweened, Animated),
                         [](const auto& style) { return style.param.Name; });

TEST_P(WindowsOfEachStyle, ASecondWindowHidesTheFirstUntilItIsClosed) {
  int allClosed = 0;
  Windows().AllWindowsClosedEvent.Subscribe(&stage, [&] { ++allClosed; });
  Windows().Open<PopUpNote>(Named("a"));
  Settle();
  // This reference does not keep the controller alive, so it can later show that the window was
  // released.
  const Ref<OtherPopUpNote> second = Windows().Open<OtherPopUpNote>(Named("b"));
  EXPECT_EQ(second->State(), WindowState::None);
  EXPECT_THAT(Settle(), ElementsAre("open b"));
  EXPECT_FALSE(player.Sees("a"));

  player.Tap("b/close");
  // The first window opens again before the second one's view is destroyed. Its "open" line is
  // written a second time, so OnOpen must tolerate being repeated.
  EXPECT_THAT(Settle(), ElementsAre("dispose b", "open a", "gone b"));
  EXPECT_FALSE(second) << "nobody holds it any more";
  EXPECT_TRUE(player.Sees("dimmer"));

  // A point near the corner lies outside the centred frame, and the template allows closing by a
  // click there.
  player.TapAt({20, 20});
  EXPECT_THAT(Settle(), ElementsAre("dispose a", "gone a"));
  EXPECT_FALSE(player.Sees("dimmer"));
  EXPECT_FALSE(player.Sees("ForegroundBlocker"));
  // The event fires only when the last window ends, not when the first was hidden or shown again.
  EXPECT_EQ(allClosed, 1);
}

TEST_P(WindowsOfEachStyle, ForceOpenClosesTheLayerAndDropsDeferredOpens) {
  Windows().Open<PopUpNote>(Named("a"));
  Windows().Open<OtherPopUpNote>(Named("b"));
  EXPECT_THAT(Settle(), ElementsAre("open a", "open b"));
  // Other pop-ups are open, so this one has to wait its turn.
  Windows().DeferredOpen<PopUpNote>({}, true, Named("never"));

  Windows().ForceOpen<PopUpNote>(Named("c"));
  // Both old windows close together, so the order between them is left open.
  EXPECT_THAT(Settle(), testing::UnorderedElementsAre("dispose a", "dispose b", "gone a", "gone b", "open c"));
  player.Tap("c/close");
  // Closing the last window would now let a waiting one open; an "open never" line here would mean
  // that the queue had survived.
  EXPECT_THAT(Settle(), ElementsAre("dispose c", "gone c"));
}

TEST_P(WindowsOfEachStyle, AWindowThatIsClosedBeforeItsViewComesStillEndsOnce) {
  const auto window = Windows().Open<PopUpNote>(Named("a"));
  int ends = 0;
  window->ClosingEndEvent.Subscribe(&stage, [&] { ++ends; });
  // Both calls come before the view, which takes 50 ms. The window still runs through its whole
  // life, but ends only once.
  window->Close();
  window->Close();

  EXPECT_THAT(Settle(), ElementsAre("open a", "dispose a", "gone a"));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player.Sees("ForegroundBlocker"));
}

TEST_P(WindowsOfEachStyle, UnloadingTheSceneClosesItsWindows) {
  const auto kept = Windows().Open<PopUpNote>(Named("a"));
  Settle();
  Scene::Active()->Unload();
  EXPECT_THAT(Settle(), ElementsAre("dispose a", "gone a"));
  // The window has already ended with its scene, and closing it again must do no harm.
  EXPECT_NO_THROW(kept->Close());
}

using WindowSystem = WindowFixture;

TEST_F(WindowSystem, LayersStackWithTheDimmerBehindTheTopmostPopUp) {
  const auto& opened = Record<Plumtide::Scenes::Generic::Signals::Audio::PopUpOpened>();
  Windows().Open<ScreenNote>(Named("screen"));
  Settle();
  EXPECT_FALSE(player.Sees("dimmer"));

  const auto dialog = Windows().Open<DialogNote>(Named("dialog"));
  const auto popUp = Windows().Open<PopUpNote>(Named("popUp"));
  Settle();
  // The layer counts for more than the time of opening: the dialog is active although the pop-up
  // was opened after it.
  EXPECT_EQ(Windows().GetActiveWindow(), Ref<IWindowController>(dialog));
  EXPECT_EQ(player.Find("dimmer")->GetSorting(), (Sorting{SortingLayer::PopUp, -1}));
  EXPECT_FLOAT_EQ(player.Find("dimmer")->Alpha(), 0.3f);
  // One signal for each of the three windows, the screen included.
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_ANY_THROW(player.Tap("popUp/close", 200ms)) << "the dialog covers it";

  dialog->Close();
  // The pop-up becomes active as soon as Close is called, while the blocker still keeps input away
  // during the closing animation.
  EXPECT_EQ(Windows().GetActiveWindow(), Ref<IWindowController>(popUp));
  EXPECT_TRUE(player.Sees("ForegroundBlocker"));
  Settle();
  player.Screenshot("pop-up-window");
}

TEST_F(WindowSystem, AWindowInFrontStepsBackTheTitlesAndCloseButtonsOfTheWindowsBehindIt) {
  // Named returns the base type, so a cast is needed to reach the flag that hides the close
  // button.
  const auto withoutClose = std::dynamic_pointer_cast<Note>(Named("screen"));
  withoutClose->Closable = false;
  Windows().Open<ScreenNote>(withoutClose);
  Windows().Open<PopUpNote>(Named("popUp"));
  Settle();
  EXPECT_EQ(player.TextOf("screen"), "") << "the pop-up covers the screen";
  EXPECT_EQ(player.TextOf("popUp"), "A note");

  // With the dimmer behind it or, as some dialogs are opened, without.
  for (const bool dimmed : {true, false}) {
    const Ref<DialogNote> dialog = Windows().Open<DialogNote>(Named("dialog"), dimmed);
    Settle();
    EXPECT_EQ(player.TextOf("dialog"), "A note");
    EXPECT_TRUE(player.Sees("dialog/close"));
    EXPECT_EQ(player.TextOf("popUp"), "") << "nothing of the pop-up reads as the dialog's own";
    EXPECT_FALSE(player.Sees("popUp/close"));
    EXPECT_EQ(player.Sees("dimmer"), dimmed);
    if (dimmed) player.Screenshot("window-dialog-over-pop-up");

    player.PressBack();
    EXPECT_THAT(Settle(), ElementsAre("dispose dialog", "gone dialog"));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(player.TextOf("popUp"), "A note");
    // The button's parent is faded, so being active again is not enough; its opacity must be back
    // at 1 too.
    EXPECT_FLOAT_EQ(player.Find("popUp/close")->Parent()->Alpha(), 1) << "it has faded back in";
  }

  player.Tap("popUp/close");
  Settle();
  EXPECT_EQ(player.TextOf("screen"), "A note");
  EXPECT_FALSE(player.Sees("screen/close")) << "the screen's own template hid it";
}

TEST_F(WindowSystem, ADialogTakesNoTapInItsFirstMomentsThoughAnotherHidesBeneathIt) {
  const auto first = Windows().Open<DialogNote>(Named("first"));
  Settle();
  // As a dialog's button opens the next: its hide ends while the next one's show has begun.
  first->Close();
  // Opened without settling, so the first dialog's hiding overlaps the second one's showing. If
  // the end of the hide released input, the new dialog could be tapped too early.
  Windows().Open<DialogNote>(Named("second"));
  bool tappable = false;
  // Nine samples, 50 ms apart, cover the first 450 ms, and one tappable moment among them is
  // remembered.
  for (Seconds waited{}; waited < 450ms; waited += 50ms) {
    StepFor(50ms);
    tappable = tappable || player.CanTap("second/close");
  }
  EXPECT_FALSE(tappable);
  // By 750 ms after opening, the dialog must accept taps.
  StepFor(300ms);
  EXPECT_TRUE(player.CanTap("second/close"));

  // A pop-up takes taps as soon as it has popped in.
  player.Tap("second/close");
  Settle();
  Windows().Open<PopUpNote>(Named("popUp"));
  // At 400 ms a pop-up already takes taps, a time at which the dialog above was still refusing
  // them.
  StepFor(400ms);
  EXPECT_TRUE(player.CanTap("popUp/close"));
}

TEST_F(WindowSystem, DeferredWindowsOpenOneByOneTheLatestFirst) {
  Journal called;
  for (const char* name : {"a", "b", "c"}) {
    // The name is captured by value because the callback can run after its loop round has ended;
    // the list it writes to outlives the loop.
    const auto onOpen = [&called, name](const DeferredWindowInfo& info) {
      EXPECT_TRUE(info.ControllerAs<PopUpNote>()->IsOpen());
      called.push_back(name);
    };
    Windows().DeferredOpen<PopUpNote>({&stage, onOpen}, true, Named(name));
  }
  // Nothing was in the way of the first, so its callback has already run. The other two wait, and
  // the later of them goes first.
  EXPECT_THAT(called, ElementsAre("a"));
  for (const char* button : {"a/close", "c/close", "b/close"}) player.Tap(button);
  EXPECT_THAT(called, ElementsAre("a", "c", "b"));
}

TEST_F(WindowSystem, AWalkThatComesRoundToAWindowAgainLeavesOneOfEach) {
  for (const char* round : {"0", "1", "2", "3"}) {
    Windows().Open<PopUpNote>(Named(fmt::format("profile{}", round)));
    Settle();
    Windows().Open<OtherPopUpNote>(Named(fmt::format("inventory{}", round)));
    Settle();
  }
  // Eight windows were opened, but reopening a kind that lies further down leaves just the newest
  // copy, so one profile and one inventory remain.
  EXPECT_EQ(Scene::Active()->Root()->GetComponentsInChildren<NoteView>().size(), 2u);
  EXPECT_TRUE(player.Sees("inventory3"));

  // The way back leads through the one copy of each that is left.
  player.Tap("inventory3/close");
  EXPECT_THAT(Settle(), ElementsAre("dispose inventory3", "open profile3", "gone inventory3"));
  player.Tap("profile3/close");
  EXPECT_THAT(Settle(), ElementsAre("dispose profile3", "gone profile3"));
  EXPECT_FALSE(player.Sees("dimmer"));
}

TEST_F(WindowSystem, DialogsOfOneKindWaitBehindEachOther) {
  Windows().Open<DialogNote>(Named("question"));
  Windows().Open<DialogNote>(Named("follow-up"));
  Settle();
  player.Tap("follow-up/close");
  // Unlike the pop-ups above, two dialogs of the same kind are both kept, and the earlier one
  // returns when the later is closed.
  EXPECT_THAT(Settle(), ElementsAre("dispose follow-up", "open question", "gone follow-up"));
}

TEST_F(WindowSystem, AWindowCanCloseWithTheOneAboveIt) {
  Windows().Open<PopUpNote>(Named("a", WindowActionState::Close));
  Windows().Open<DialogNote>(Named("b"));
  Settle();
  player.Tap("b/close");
  // The lower window goes straight to "dispose", without another "open" in between.
  EXPECT_THAT(Settle(), ElementsAre("dispose b", "dispose a", "gone b", "gone a"));
  EXPECT_FALSE(player.Sees("dimmer"));
}

TEST_F(WindowSystem, ForceOpenGoesOnWhenTheCloseEndsOnTheSpot) {
  // The view is created without suspending, so the first window can be closed before any frame has
  // passed.
  viewDelay = 0s;
  Windows().Open<PopUpNote>(Named("a"));
  // The tweens have not moved yet, so there is nothing to play backwards.
  Windows().ForceOpen<PopUpNote>(Named("b"));
  // The new window opens although the old one's close finished inside the call. The old view is
  // destroyed only afterwards, so "gone a" comes last.
  EXPECT_THAT(Settle(), ElementsAre("open a", "dispose a", "open b", "gone a"));
}

TEST_F(WindowSystem, AWindowThatLosesItsTurnIsDisposedWithItsView) {
  // With no delay the dropped window already has a view to clean up; with one second, its view
  // arrives after the turn is lost.
  for (const Seconds delay : {0s, 1s}) {
    Windows().Open<PopUpNote>(Named("a"));
    Settle();
    viewDelay = delay;
    Windows().Open<OtherPopUpNote>(Named("b"));
    const Ref<PopUpNote> dropped = Windows().Open<PopUpNote>(Named("c"));
    // If the waiting window's node exists already, it must not be visible.
    if (const Ref<Node> waiting = player.Find("c")) EXPECT_EQ(waiting->Alpha(), 0);

    EXPECT_THAT(Settle(), testing::IsSupersetOf({"open b", "dispose c"}));
    EXPECT_FALSE(dropped);
    // Two views are left, so the dropped window's view has gone with it.
    EXPECT_EQ(Scene::Active()->Root()->GetComponentsInChildren<NoteView>().size(), 2u);
    // Clears the stack so that the second round starts from the same state.
    Windows().CloseWindows(true);
    Settle();
  }
}

TEST_F(WindowSystem, AWindowWithoutAViewClosesItself) {
  ExpectError("Couldn't create View: NoteWindow");
  ExpectError("Cannot create");
  // Replaces the template that the fixture wrote. The factory reads it on each call, so the next
  // window gets no view, yet still passes through all three callbacks.
  Files::Write(file, "not a template");
  Windows().Open<PopUpNote>(Named("a"));
  EXPECT_THAT(Settle(), ElementsAre("open a", "dispose a", "gone a"));
  EXPECT_FALSE(player.Sees("dimmer"));
}

TEST_F(WindowSystem, AFaultyOpenThrowsAndLeavesNothingBehind) {
  EXPECT_THROW(Windows().Open<NoteWindow<WindowLayer::Debug>>(Named("unregistered")), std::out_of_range);
  // The window expects a Note, and the plain base object cannot be cast to one.
  EXPECT_THROW(Windows().Open<PopUpNote>(std::make_shared<IWindowParameters>()), std::bad_cast);
  Windows().Open<PopUpNote>(Named("a"));
  // Neither failed call left a line in the journal or blocks the next window.
  EXPECT_THAT(Settle(), ElementsAre("open a"));
}

using Overlays = SceneTest;

TEST_F(Overlays, TheFullscreenLoaderHidesWhenAnExceptionIsLogged) {
  EnterScene([](Container& scene) {
    scene.Bind<DefaultLoadersFactory>();
    scene.Bind<FullscreenLoaderManager>();
    scene.Bind<FullscreenLoaderExceptionHandler>();
  });
  Resolve<IFullscreenLoaderManager>()->ShowLoader();
  player.WaitFor("FullscreenLoader");
  ExpectError("lost");
  // The exception is only logged, not thrown, and that alone must make the handler hide the
  // loader. The expected error is announced first, as in the other tests that log one.
  EngineLog::Exception(std::make_exception_ptr(std::runtime_error("lost")));
  player.WaitUntilGone("FullscreenLoader", 1s);
}

TEST_F(Overlays, AScreensLoaderLetsTapsThroughOnceTheConnectionFails) {
  Services->Bind<SharedLoginModel>();
  EnterScene();
  const auto screen = Show(R"(ScreenCanvas {
      Backdrop {}
      SlabButton { objectName: "buy"; text: "Buy"; x: 300; y: 300 }
      LoadingOverlay {} })");
  player.Tap("buy");
  screen->GetComponentInChildren<Plumtide::Engine::Core::Loader>()->SetActive(true);
  EXPECT_ANY_THROW(player.Tap("buy", 500ms));
  player.Screenshot("loading-overlay");

  Resolve<SharedLoginModel>()->SetState(LoginState::ConnectToGameServerFailed);
  // The loader was not switched off here, so the failed connection alone must have let the tap
  // through.
  player.Tap("buy", 100ms);
}

class RowView final : public MVC::View<MVC::Model> {};
class RowController final : public MVC::Controller<RowView, MVC::Model> {};

TEST_F(Overlays, AnElementLivesUnderTheMainCanvasUntilItIsClosed) {
  ViewTypes::Register<RowView>();
  EnterScene([](Container& scene) {
    scene.Bind<MVC::ControllerFactory>();
    scene.Bind<MVC::ViewManager>();
  });
  const auto views = Resolve<MVC::Managers::IViewManager>();
  // The factory hands over its view through a callback instead of returning it, so a view may also
  // be delivered later.
  views->Register<RowController>(
      {&stage, [this](Ref<Node> parent, std::shared_ptr<MVC::Parameters::IParameters>, MVC::ViewCallback done) {
         done(Show(R"(Item { objectName: "row"; View { type: "RowView" } })", parent)->GetComponent<RowView>());
       }});

  // Hiding only deactivates the node. Closing must then destroy node and controller alike, whether
  // the element was visible or hidden.
  for (const bool hideFirst : {false, true}) {
    const Ref<RowController> row = views->Open<RowController>();
    const Ref<Node> node = player.WaitFor("MainCanvas/row");
    if (hideFirst) row->Hide();
    EXPECT_EQ(node->IsActiveSelf(), !hideFirst);
    row->Close();
    StepFrames(2);
    EXPECT_FALSE(node);
    EXPECT_FALSE(row);
  }
}

}  // namespace
}  // namespace Testing
