#pragma once

// What the results screen knows of each of its sections: whether it has anything to show, and how it comes in, plays,
// goes and is jumped over.

#include "engine/core/DynamicInjection.h"
#include "engine/views/PanelPresenter.h"
#include "platform/tasks/Routine.h"

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections {

class IResultPresenter {
 public:
  virtual ~IResultPresenter() = default;

  virtual bool ShouldShow() const = 0;
  /// A skip of an earlier section jumps over this one too.
  virtual bool ShouldShowWhenSkipping() const = 0;
  virtual Routine Show() = 0;
  virtual Routine Hide() = 0;
  virtual void Skip() = 0;
  virtual void OnHidden() = 0;
};

template <class TModel>
class ResultView : public Engine::Core::PanelView<TModel> {
 public:
  /// Brings the section in and plays it.
  virtual Routine Show() = 0;
  /// Jumps to the section's end.
  virtual void Skip() {}
  virtual Routine Hide() = 0;
  virtual void OnHidden() { this->GetNode().SetActive(false); }
};

/// A section is injected while it is made, so that it can read its services as it fills its model.
template <class TView, class TModel>
class ResultPresenter : public Engine::Core::PanelPresenter<TView, TModel>, public IResultPresenter {
 public:
  using Engine::Core::PanelPresenter<TView, TModel>::PanelPresenter;

  bool ShouldShowWhenSkipping() const override { return true; }
  Routine Show() final { return this->View->Show(); }
  Routine Hide() final { return this->View->Hide(); }
  void Skip() final {
    if (this->View) this->View->Skip();
  }
  void OnHidden() final {
    if (this->View) this->View->OnHidden();
  }
};

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections
