/*
 * Builds the tutorial's UI from addresses. A stage's view is looked up by class name in a table,
 * while the other pieces have fixed addresses. Views and the letter go through InstantiateView,
 * which creates the node, lets a picker find the component and injects the scene's services; the
 * glow and the pointer use LoadAndInstantiateObject instead. An unknown class or a failed view
 * gives an empty reference, which callers must test for.
 */
#include "tutorial/stage/FtueFactory.h"

#include <map>

#include "framework/core/logging/PTDLogType.h"
#include "framework/core/windows/IWindowView.h"
#include "platform/container/Container.h"
#include "platform/core/OrderedMap.h"
#include "ui/highlight/HandPointerComponent.h"
#include "ui/highlight/HighlightGlowComponent.h"

using Plumtide::Scenes::FTUE::Components::HandPointerComponent;
using Plumtide::Scenes::FTUE::Components::HighlightGlowComponent;

namespace Plumtide::Scenes::FTUE {
namespace {

using CV::Framework::Core::WindowSystem::Windows::IWindowView;

/// The name after the prefix of each stage's view. The second round's is not named after its stage.
const std::map<std::string_view, std::string_view, std::less<>> FTUEObjectPathMap{
    {"EstablishingSceneView", "EstablishingScene"},
    {"CoreGameFirstFtueView", "FirstCoreGame"},
    {"SectionUnlockingFtueView", "SectionUnlocking"},
    {"CardSelectionFtueView", "CardSelection"},
    {"CoreGameSecondFtueView", "SecondCoreGame"},
    {"MissionsFtueView", "Missions"},
    {"CatalogFtueView", "Catalog"},
    {"NameSelectionFtueView", "NameSelection"},
};

constexpr std::string_view ResultScreenAddress = "CommonUI/FTUE/Scenes/FTUE_ResultScreen";
constexpr std::string_view OutlineGlowCircleAddress = "CommonUI/FTUE/GlowOutlineCircle";
constexpr std::string_view HandPointerAddress = "CommonUI/FTUE/HandPointer";
constexpr std::string_view NameSelectionLetterAddress = "CommonUI/FTUE/NameSelection/WelcomeLetterPopUp";

// InstantiateView deals in plain Objects, so the window is cast to one here and cast back in
// CreateNameSelectionLetter.
Object* PickWindowView(Node& node) {
  return dynamic_cast<Object*>(CV::Framework::Core::ComponentOf<IWindowView>(node).Get());
}

}  // namespace

// CoreGameSecondFtueView, for example, gives CommonUI/FTUE/Scenes/FTUE_SecondCoreGame.
std::string FtueFactory::StageViewAddress(std::string_view viewTypeName) {
  const auto* name = Find(FTUEObjectPathMap, viewTypeName);
  return name != nullptr ? std::string(FTUEPrefix) + std::string(*name) : std::string();
}

Task<Ref<Object>> FtueFactory::InstantiateStageView(TypeId viewType, Picker pick) {
  const std::string address = StageViewAddress(viewType.Name());
  // A class outside the table ends here without an error in the log.
  if (address.empty()) return FromResult(Ref<Object>());
  return InstantiateView(address, {}, pick);
}

Task<Ref<Object>> FtueFactory::InstantiateResultScreenView(Picker pick) {
  return InstantiateView(std::string(ResultScreenAddress), {}, pick);
}

// The address is taken by value because the coroutine still needs it after the wait, when a
// caller's temporary would be gone.
Task<Ref<Object>> FtueFactory::InstantiateView(std::string address, Ref<Node> parent, Picker pick) {
  const Ref<Node> node = co_await InstantiateObject<Node>(address, std::move(parent));
  // A missing node and a node without the wanted component end in the same error.
  Object* view = node ? pick(*node) : nullptr;
  if (view == nullptr) {
    CVLog::LogError(PTDLogType::Factory, "Cannot instantiate object {0}", address);
    co_return nullptr;
  }
  // Done before the view is handed out, so that the caller gets it with its services in place.
  SceneContainer().InjectInto(*view);
  co_return view;
}

Task<Ref<HighlightGlowComponent>> FtueFactory::CreateOutlineGlowObject(Ref<Node> parent) {
  return LoadAndInstantiateObject<HighlightGlowComponent>(std::string(OutlineGlowCircleAddress), std::move(parent));
}

Task<Ref<HandPointerComponent>> FtueFactory::CreateHandPointer(Ref<Node> parent) {
  return LoadAndInstantiateObject<HandPointerComponent>(std::string(HandPointerAddress), std::move(parent));
}

Task<Ref<IWindowView>> FtueFactory::CreateNameSelectionLetter(Ref<Node> parent) {
  const Ref<Object> view =
      co_await InstantiateView(std::string(NameSelectionLetterAddress), std::move(parent), &PickWindowView);
  co_return dynamic_cast<IWindowView*>(view.Get());
}

}  // namespace Plumtide::Scenes::FTUE
