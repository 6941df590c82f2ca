/*
 * Registers with ViewTypes the views of the card selection, catalog, missions and name selection
 * stages, together with the letter and dialog views of name selection.
 */
#include "tutorial/stages/FtueStageViews.h"

#include "platform/scene/ViewTypes.h"
#include "tutorial/stages/CardSelection/CardSelectionFtue.h"
#include "tutorial/stages/Catalog/CatalogFtue.h"
#include "tutorial/stages/Missions/MissionsFtue.h"
#include "tutorial/stages/NameSelection/NameSelectionFtue.h"
#include "tutorial/stages/NameSelection/NameSelectionLetter.h"

namespace Plumtide::Scenes::FTUE {

void RegisterFtueStageViews() {
  // The classes are named as template arguments, so adding a view here also needs its header
  // included above.
  ViewTypes::Register<CardSelection::UI::CardSelectionFtueView, Catalog::UI::CatalogFtueView,
                      Missions::UI::MissionsFtueView, NameSelection::UI::NameSelectionFtueView>();
  ViewTypes::Register<NameSelection::UI::Letter::NameSelectionLetterView,
                      NameSelection::UI::Dialog::NameSelectionDialog>();
}

}  // namespace Plumtide::Scenes::FTUE
