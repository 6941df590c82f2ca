#pragma once

#include <array>

#include "accounts/users/PlayerConfig.h"
#include "framework/config/localization/ILocalizationManager.h"
#include "framework/core/shared/IUserModel.h"
#include "game/results/ResultsSignals.h"
#include "ui/rateus/IRateUsPopupManager.h"
#include "ui/rateus/RateUsManager.h"

namespace Plumtide::Scenes::Generic::RateUsPopUp {

/// Offers the prompt after a round that the player has won: three times at most, with growing pauses. An offer counts
/// even if the prompt's own rules then keep it closed.
class PtdRateUsManager final : public CV::Framework::RateUs::RateUsManager {
 public:
  DESCRIBE_BASES(PtdRateUsManager, RateUsManager)

  static constexpr int MinPlaceForShowPopUp = 1;
  static constexpr std::array SecondsBetweenShowPopUpList = {900, 259200, 604800};

  /// Until the first offer, when the account was made.
  int LastShowPopUpTimestamp() const;
  int PopUpShowAmount() const { return *_rateUsDataConfig->PopUpShowedAmount; }

 private:
  void OnInitialized() override;
  std::string AddExtraMailInfo(const std::string& mailBody) override;
  void OnResultScreenShown(const Results::ResultScreenShownSignal& result);
  bool IsOfferDue() const;

  Inject<CV::Framework::Localization::Core::ILocalizationManager> _localizationManager;
  Inject<IUserModel> _ptdProfileModel;
  Inject<Services::UserInfo::Domain::PlayerConfig> _playerConfig;
  Inject<RateUsDataUserConfig> _rateUsDataConfig;
  Inject<CV::Framework::RateUs::IRateUsPopupManager> _rateUsPopupManager;
  Inject<CV::Framework::Packages::RateUs::Runtime::Source::Strategies::IFeedbackEmailSubjectStrategy> _strategy;
};

}  // namespace Plumtide::Scenes::Generic::RateUsPopUp
