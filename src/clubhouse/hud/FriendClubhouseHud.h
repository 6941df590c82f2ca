/*
 * Splits the screen into a model that computes, a view that displays and a presenter that leaves.
 * The opener passes a Parameters object, the model derives the gift amount from it, and the view
 * follows the model's two properties. The presenter's subscriptions last as long as the opened
 * view.
 */
#pragma once

// The HUD of a friend's clubhouse: who lives here, how many gifts the player may still give them, and the way home.

#include <memory>

#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "social/friends/domain/Friend.h"

namespace CV::Framework::Gifts {
// Forward declarations are enough here, as the header just holds shared pointers to these types;
// the source file includes the full definitions.
class IGiftServiceModel;
struct GiftsConfig;
}  // namespace CV::Framework::Gifts

namespace Plumtide::Scenes::Clubhouse {

class FriendClubhouseHudModel final : public WindowSystem::Windows::WindowModel {
 public:
  // What the opener must supply. The pointers to const let the model read the gift data without
  // changing it, and shared ownership keeps that data alive while the model uses it.
  struct Parameters : IWindowParameters {
    Parameters(Services::Friends::Domain::FriendPtr visitedFriend,
               std::shared_ptr<const CV::Framework::Gifts::IGiftServiceModel> giftServiceModel,
               std::shared_ptr<const CV::Framework::Gifts::GiftsConfig> giftsConfig)
        : VisitedFriend(std::move(visitedFriend)),
          GiftServiceModel(std::move(giftServiceModel)),
          GiftsConfig(std::move(giftsConfig)) {}

    Services::Friends::Domain::FriendPtr VisitedFriend;
    std::shared_ptr<const CV::Framework::Gifts::IGiftServiceModel> GiftServiceModel;
    std::shared_ptr<const CV::Framework::Gifts::GiftsConfig> GiftsConfig;
  };

  void SetParameters(const WindowParameters& parameters) override;

  // May hold null: the view then leaves its texts as they are, and the amount is the full maximum.
  ReactiveProperty<Services::Friends::Domain::FriendPtr> Friend;
  /// May fall below 0 if the server has allowed more.
  ReactiveProperty<int> PresentsAmount;

 private:
  // Reads the friend, the config and the service, so SetParameters has to store them before the
  // first call.
  void UpdatePresentAmount();

  std::shared_ptr<const CV::Framework::Gifts::GiftsConfig> _giftsConfig;
  std::shared_ptr<const CV::Framework::Gifts::IGiftServiceModel> _giftServiceModel;
  // Bound to the current gift service and renewed by each SetParameters.
  Scope _giftSubscriptions{this};
};

class FriendClubhouseHudView final : public WindowSystem::Windows::WindowView<FriendClubhouseHudModel> {
 public:
  static constexpr const char* TitleText = "{0}'s Clubhouse";
  // The number is inserted as it is, so 3 gives "3 gift(s) left to give!" and an amount below 0
  // shows its minus sign.
  static constexpr const char* AmountText = "{0} gift(s) left to give!";

  Event<> BackButtonClicked;

 private:
  void OnStartEvent() override;
  void OnApplyModel(FriendClubhouseHudModel& model) override;

  Wired<Image> _friendAvatar{this, "friendAvatar"};
  Wired<Label> _titleText{this, "titleText"};
  Wired<Label> _amountText{this, "amountText"};
  Wired<Button> _backButton{this, "backButton"};
  // Separate from the view's own scope, so that changing friends ends the avatar subscription
  // without ending the one on Friend itself.
  Scope _friendSubscriptions{this};
};

class FriendClubhouseHudPresenter final
    : public WindowSystem::Windows::WindowController<FriendClubhouseHudView, FriendClubhouseHudModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::Screen; }

 private:
  void OnApplyView(FriendClubhouseHudView& view) override;
  // Ends the back button's subscription with the view, so a later view starts with its own.
  void OnCloseView(FriendClubhouseHudView&) override { _viewSubscriptions.Renew(); }

  Inject<ISignalSender> _signalSender;
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
