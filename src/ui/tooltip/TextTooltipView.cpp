/*
 * Places, turns and fills a tooltip from its data, then starts its show transition, so that the
 * transition begins with the finished bubble.
 */
#include "ui/tooltip/TextTooltipView.h"

#include "platform/input/Input.h"

using Plumtide::Scenes::Generic::UI::Tooltip::Domain::SortingInfo;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipData;

namespace Plumtide::Scenes::Generic::UI::Tooltip {

void TextTooltipView::OnModelApplied(const std::optional<TextTooltipData>& data) {
  Node& node = GetNode();
  if (const SortingInfo& sorting = data->SortingInfo; sorting.OverrideSorting) {
    node.OverrideSorting(GetSortingLayer(sorting.SortingLayer), sorting.SortingOrder);
  } else {
    node.ClearSortingOverride();
  }
  _content->SetAnchoredPosition(data->AnchoredPosition);
  // Upright, however its parent is turned.
  _content->SetRotation(-(node.LocalToScreen({1, 0}) - node.ScreenPosition()).Angle());

  // Without a sprite in the data the bubble keeps the background that its template gives it.
  if (data->OverridingBackground) {
    _backgroundImage->SetSprite(data->OverridingBackground);
    _backgroundImage->SetActive(true);
  }
  _text->UpdateValue(data->LocalizationKeyBundle.LocaKey, data->LocalizationKeyBundle.Arguments);

  if (*_closeOnClickAnywhere) Input::FingerDown().Subscribe(ModelSubscriptions, [this] { DoClose(); });
  // The handler must know this view before `Show`, as it reports the stages of the transition to
  // it.
  _transitionHandler->Init(*this);
  _transitionHandler->Show();
}

}  // namespace Plumtide::Scenes::Generic::UI::Tooltip
