/*
 * Asks the player to buy, cancel or decline in a sheet made from a template, and returns the
 * answer as a task.
 */
#include "shop/purchasing/StoreSheet.h"

#include "framework/config/localization/LocalizationManager.h"
#include "platform/assets/Template.h"
#include "platform/scene/Scene.h"
#include "shop/purchasing/ShownPrice.h"

namespace Plumtide::Services::Shop {

Task<Platform::StoreAnswer> StoreSheetView::Ask(const Platform::StoreProductMetadata& product) {
  _message->SetText(Localize("store_buy_desc", {{"product", CV::Framework::Purchasing::ShownTitle(product)},
                                                {"price", CV::Framework::Purchasing::ShownPrice(product)}}));
  // The handlers capture copies of this source that settle the same task. The first press decides,
  // and TrySetResult lets later ones pass without effect.
  const TaskCompletionSource<Platform::StoreAnswer> answer;
  _buy->Clicked.Subscribe(this, [answer] { answer.TrySetResult(Platform::StoreAnswer::Buy); });
  _cancel->Clicked.Subscribe(this, [answer] { answer.TrySetResult(Platform::StoreAnswer::Cancel); });
  _decline->Clicked.Subscribe(this, [answer] { answer.TrySetResult(Platform::StoreAnswer::Decline); });
  _backKey = {this, [answer] {
                answer.TrySetResult(Platform::StoreAnswer::Cancel);
                return true;
              }};
  Input::TakeBackKey(_backKey);
  return answer.GetTask();
}

// The product is taken by value, so it lives in the coroutine while the sheet waits.
Task<Platform::StoreAnswer> StoreSheet::Ask(Platform::StoreProductMetadata product) {
  const Ref<Node> sheet = Template::Load("Store/StoreSheet").Instantiate(Scene::Project()->Root());
  const Platform::StoreAnswer answer = co_await sheet->GetComponent<StoreSheetView>()->Ask(product);
  // The sheet goes only after the answer is in, since its buttons are what settle the awaited
  // task.
  sheet->Destroy();
  co_return answer;
}

}  // namespace Plumtide::Services::Shop
