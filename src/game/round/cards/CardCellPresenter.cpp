/*
 * Puts a cell's collectible and power-up on its view and lets go of them again. OnApplyView starts
 * both paths: the collectible's data come from the service before its view is loaded, while the
 * power-up follows the model's property. Both views load asynchronously, so the cell may have lost
 * its item by the time one arrives. Detaching clears the model as well as the presenters, which is
 * how a collectible still loading learns of it.
 */
#include "game/round/cards/CardCellPresenter.h"

#include "game/round/IGameService.h"
#include "game/round/IGameUIFactory.h"

using Plumtide::Scenes::Game::UI::Card::CardCell::Collectible::CollectibleView;
using Plumtide::Scenes::Game::UI::Card::CardCell::Collectible::PowerUpView;

namespace Plumtide::Scenes::Game::UI::Card::CardCell {

CardCellPresenter::CardCellPresenter(Ref<CardCellView> view, std::shared_ptr<CardCellModel> model,
                                     Ref<IPatternVisualizer> patternVisualizer,
                                     Services::Game::IGameService* gameService, IGameUIFactory* gameUiFactory,
                                     Services::Lobby::Domain::CardType cardType)
    : PanelPresenter(std::move(view), std::move(model)),
      _patternVisualizer(std::move(patternVisualizer)),
      _gameService(gameService),
      _gameUiFactory(gameUiFactory),
      _cardType(cardType) {}

// Collecting must come before detaching, which drops the presenters that do it.
void CardCellPresenter::ForceCollectCellItem() {
  if (_powerUpPresenter) _powerUpPresenter->Collect();
  if (_collectible) _collectible->Collect();
  DetachCellItem();
}

void CardCellPresenter::DetachCellItem() {
  _collectible = nullptr;
  _powerUpPresenter = nullptr;
  // This also sets the power-up property to null, which calls SetPowerUp; its null check ends that
  // call at once.
  Model->DetachCellItem();
}

void CardCellPresenter::OnApplyView(CardCellView& view) {
  if (_gameService == nullptr || _gameUiFactory == nullptr) return;
  SetCollectible();
  Model->PowerUpModel.Subscribe(this, &CardCellPresenter::SetPowerUp);
  view.SetDaubCorrectionEnabled(_gameService->Model().GameMode()->Data->DaubConfig.DaubCorrection);
}

void CardCellPresenter::OnDispose() {
  if (_collectible) _collectible->Dispose();
  if (_powerUpPresenter) _powerUpPresenter->Dispose();
}

void CardCellPresenter::SetCollectible() {
  // The callback holds its own pointer to the model, since the cell may drop the collectible
  // before the data arrive.
  const auto model = Model->CollectibleModel;
  if (!model) return;
  _gameService->GetDataForCollectible(model->CollectibleId(), {this, [this, model](const Domain::Collectible& found) {
                                                                 ShowCollectible(model, found);
                                                               }});
}

Task<> CardCellPresenter::ShowCollectible(std::shared_ptr<CollectibleModel> model, Domain::Collectible collectible) {
  const Ref<CollectibleView> view = co_await _gameUiFactory->CreateCollectibleView(View->CollectibleContainer());
  if (!view) co_return;
  model->SetCollectibleData(collectible);
  const int cardMultiplier = _gameService->GetAmountForCardType(_cardType, collectible.Type, false);
  _collectible = Make<CollectiblePresenter>(view, model, _patternVisualizer, cardMultiplier);

  if (!Model->CollectibleModel) {
    // The cell was daubed while the view was loading.
    View->SetSpecialCell();
    // The field is emptied before the presenter is disposed, so OnDispose won't dispose it a
    // second time.
    std::exchange(_collectible, nullptr)->Dispose();
  } else if (view) {
    view->DoMove(View->CollectibleOrigin->Position(), {View.Get(), &CardCellView::SetSpecialCell});
  }
}

Task<> CardCellPresenter::SetPowerUp(std::shared_ptr<Collectible::PowerUpModel> model) {
  if (!model) co_return;
  const Ref<PowerUpView> view = co_await _gameUiFactory->CreatePowerUpView(View->CollectibleContainer());
  if (!view) co_return;
  // The former presenter stays until the new view has loaded, and is kept if that load yields
  // nothing.
  if (_powerUpPresenter) _powerUpPresenter->Dispose();
  _powerUpPresenter = Make<PowerUpPresenter>(view, model, *_gameUiFactory);
}

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell
