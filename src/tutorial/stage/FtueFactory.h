#pragma once

#include <string_view>

#include "engine/core/PtdFactory.h"
#include "tutorial/stage/IFtueFactory.h"

namespace Plumtide::Scenes::FTUE {

/// Makes the tutorial's pieces of UI from their templates.
class FtueFactory final : public Engine::Core::PtdFactory, public IFtueFactory {
 public:
  DESCRIBE_BASES(FtueFactory, PtdFactory, IFtueFactory)

  static constexpr std::string_view FTUEPrefix = "CommonUI/FTUE/Scenes/FTUE_";

  /// The address of a stage's view, by the name of its class; empty for one that no stage shows.
  static std::string StageViewAddress(std::string_view viewTypeName);

  Task<Ref<Components::HighlightGlowComponent>> CreateOutlineGlowObject(Ref<Node> parent) override;
  Task<Ref<Components::HandPointerComponent>> CreateHandPointer(Ref<Node> parent) override;
  Task<Ref<CV::Framework::Core::WindowSystem::Windows::IWindowView>> CreateNameSelectionLetter(
      Ref<Node> parent) override;

 private:
  Task<Ref<Object>> InstantiateStageView(TypeId viewType, Picker pick) override;
  Task<Ref<Object>> InstantiateResultScreenView(Picker pick) override;
  Task<Ref<Object>> InstantiateView(std::string address, Ref<Node> parent, Picker pick);
};

}  // namespace Plumtide::Scenes::FTUE
