/*
 * Declares the factory that turns club items and map locations into sprites, delivered through
 * callbacks because loading may take time.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/PtdFactory.h"
#include "ui/factories/IClubItemFactory.h"

namespace Plumtide::Scenes::Generic::Factories {

class ClubItemFactory final : public Engine::Core::PtdFactory, public IClubItemFactory {
 public:
  DESCRIBE_BASES(ClubItemFactory, PtdFactory, IClubItemFactory)

  void GetSprite(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> itemData,
                 Callback<void(Sprite)> callback) override;
  void LoadLocationSprite(const Location& locationConfig, Callback<void(Sprite)> onComplete) override;
  void LoadSectionPreviewSprite(const Location& locationConfig, Callback<void(Sprite)> onComplete) override;

 private:
  // Serves both location methods, which differ only in the reference they pass.
  Task<> Deliver(Engine::AssetReferenceSprite reference, Callback<void(Sprite)> onComplete);
  // Expects an item that GetSprite has checked: not null, with an asset name, and not yet in the
  // cache.
  Task<> LoadItemSprite(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> itemData,
                        Callback<void(Sprite)> callback);

  /// By asset name.
  std::map<std::string, Sprite> _spritesMap;
};

}  // namespace Plumtide::Scenes::Generic::Factories
