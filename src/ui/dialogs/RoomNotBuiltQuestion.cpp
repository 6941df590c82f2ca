/*
 * Builds the question's parameters and leaves opening the dialog to the caller.
 */
#include "ui/dialogs/RoomNotBuiltQuestion.h"

#include "framework/config/localization/LocalizationManager.h"

namespace Plumtide::Scenes::Generic::Catalog {

CV::Framework::UI::Dialog::Configuration::DialogParameters RoomNotBuiltQuestion(
    const Services::Clubhouse::Catalog::CatalogItemLocationConfig& room) {
  // The message is passed as finished text, not as a key, because the room's localized name has to
  // be filled into it.
  return CV::Framework::UI::Dialog::Configuration::DialogParameters()
      .WithTitleKey("lbl_areyousure")
      .WithMessage(Localize("lbl_unlocksection_confirmation", {{"sectionName", Localize(room.LocationNameKey)}}))
      .WithLocalizedButton("btn_ok")
      .WithLocalizedButton("btn_cancel");
}

}  // namespace Plumtide::Scenes::Generic::Catalog
