/*
 * Carries what a progress toast needs from the code that opens it to the toast's controller. Each
 * type extends the framework's open data with one payload and an optional click handler.
 */
#pragma once

#include <memory>

#include "clubhouse/progress/ItemProgressInfo.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "ui/toasts/ToastOpenData.h"

namespace Plumtide::Scenes::Generic::ItemProgress {

/// Tells how far the player's materials go towards a catalog item.
struct ItemProgressToastOpenData final : CV::Framework::ToastNotifications::ExternalData::ToastOpenData {
  explicit ItemProgressToastOpenData(Services::ItemProgress::ItemProgressInfo itemProgress,
                                     decltype(ClickEvent) clickEvent = {})
      : ItemProgress(std::move(itemProgress)) {
    // ClickEvent belongs to the base, so it can't go in the initializer list and is assigned in
    // the body.
    ClickEvent = std::move(clickEvent);
  }

  Services::ItemProgress::ItemProgressInfo ItemProgress;
};

/// Tells that a section can now be built.
struct SectionToastOpenData final : CV::Framework::ToastNotifications::ExternalData::ToastOpenData {
  explicit SectionToastOpenData(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> section,
                                decltype(ClickEvent) clickEvent = {})
      : SectionEntity(std::move(section)) {
    ClickEvent = std::move(clickEvent);
  }

  // Shared ownership keeps the section alive for as long as the toast's data is.
  std::shared_ptr<Services::Clubhouse::PtdSectionEntity> SectionEntity;
};

}  // namespace Plumtide::Scenes::Generic::ItemProgress
