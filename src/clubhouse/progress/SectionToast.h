/*
 * Pairs a view with a controller for the toast that presents a section. The framework's templates
 * tie them together through one model, whose open data carries the section. The controller reads
 * the section in OnApplyView and writes to the view's wired widgets.
 */
#pragma once

#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/progress/ProgressToastData.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/widgets/Image.h"
#include "ui/factories/IClubItemFactory.h"
#include "ui/toasts/ToastController.h"

namespace Plumtide::Scenes::Generic::ItemProgress {

using SectionToastModel = CV::Framework::ToastNotifications::Toast::ToastModel<SectionToastOpenData>;

class SectionToastView final : public CV::Framework::ToastNotifications::Toast::ToastView<SectionToastModel> {
 public:
  // The string keys are separate from the member names, so renaming a member doesn't change its
  // key.
  Wired<CV::Framework::Localization::Core::LocalizedText> LocationNameText{this, "locationNameText"};
  Wired<Image> LocationIndicator{this, "locationIndicator"};
  Wired<Image> SectionPreviewImage{this, "sectionPreviewImage"};
};

class SectionToastController final
    : public CV::Framework::ToastNotifications::Toast::ToastController<SectionToastView, SectionToastModel,
                                                                       SectionToastOpenData> {
 private:
  // Private here, yet still reached through the virtual call of the base class.
  void OnApplyView(SectionToastView& view) override;

  Inject<Factories::IClubItemFactory> _clubItemFactory;
  Inject<Services::Clubhouse::Catalog::Proxy::ICatalogProxy> _catalogProxy;
  Inject<ISignalSender> _signalSender;
};

}  // namespace Plumtide::Scenes::Generic::ItemProgress
