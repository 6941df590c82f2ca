#include "accounts/consent/ConsentSheet.h"

#include "framework/config/localization/LocalizationManager.h"
#include "platform/scene/Scene.h"

namespace Plumtide::Accounts {

Task<bool> ConsentSheetView::Ask(std::string service) {
  _title->SetText(service);
  _message->SetText(Localize("consent_sign_in", {{"service", service}}));
  const TaskCompletionSource<bool> answer;
  _allow->Clicked.Subscribe(this, [answer] { answer.TrySetResult(true); });
  _cancel->Clicked.Subscribe(this, [answer] { answer.TrySetResult(false); });
  _backKey = {this, [answer] {
                answer.TrySetResult(false);
                return true;
              }};
  Input::TakeBackKey(_backKey);
  return answer.GetTask();
}

Task<bool> ConsentSheet::Ask(std::string service) {
  const Ref<Node> sheet = Template::Load("Login/ConsentSheet").Instantiate(Scene::Project()->Root());
  const bool allowed = co_await sheet->GetComponent<ConsentSheetView>()->Ask(std::move(service));
  sheet->Destroy();
  co_return allowed;
}

}  // namespace Plumtide::Accounts
