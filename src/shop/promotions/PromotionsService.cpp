/*
 * Runs the promotions as a loop of signals between a service and a web proxy that never call each
 * other. The service sends UpdatePromotionsRequest, the proxy fetches over HTTP and answers with
 * PromotionUpdateResultSignal, and the service turns the answer into promotions, stores them in
 * the model and sends PromotionsUpdatedSignal. Status words go out the same way, but their outcome
 * is only logged. The game's service also matches each answer against its trackers, which decide
 * what GetPromotionsToShow returns. A login starts the loop, and a finished purchase of a
 * promotion's bundle or a change of language runs it again.
 */
#include "shop/promotions/PromotionsService.h"

#include "accounts/login/ILoginModel.h"
#include "accounts/messages/LoginMessages.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/config/params/ParamMessages.h"
#include "framework/core/downloads/AssetDownloader.h"
#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"
#include "platform/host/Application.h"
#include "shop/IShopService.h"
#include "shop/promotions/PromotionTrackers.h"
#include "shop/ui/ShopWindow.h"

using CV::Framework::Configs::Signals::EndParamsSignal;
using CV::Framework::Localization::Core::LocalizationManager;
using CV::Framework::Login::PlatformClient::Messages::Sync::LoginOkSync;
using CV::Framework::PersonalPromotions::Services::PromotionsService;
using Plumtide::Services::PersonalPromotions::Trackers::EnergyLowPromotionTracker;
using Plumtide::Services::PersonalPromotions::Trackers::LoginPromotionTracker;
using Plumtide::Services::PersonalPromotions::Trackers::SectionUnlockPromotionTracker;
using Plumtide::Services::PersonalPromotions::Trackers::ShopClosedPromotionTracker;
using Plumtide::Services::PersonalPromotions::Trackers::ShopOpenedPromotionTracker;

namespace CV::Framework::PersonalPromotions {

// The lambda calls a virtual handler, so a derived class's override receives the fetch result
// without subscribing again. OnInitialize comes last, when the base's subscriptions are already in
// place.
void PromotionsService::Initialize() {
  SignalSubscriber->Subscribe<PromotionUpdateResultSignal>(
      Listening, [this](const PromotionUpdateResultSignal& signal) { OnPromotionUpdatedResultHandler(signal); });
  SignalSubscriber->Subscribe<Shop::BuyCompleteSignal>(Listening, this, &PromotionsService::BuyCompleteHandler);
  OnInitialize();
}

void PromotionsService::Dispose() {
  Listening.Renew();
  OnDispose();
}

void PromotionsService::SetPromotionStatus(int promotionId, std::string status, std::string trackingTag) {
  SignalSender->Send(
      SetPromotionStatusRequest{.Id = promotionId, .Status = std::move(status), .TrackingTag = std::move(trackingTag)});
}

// Returns before the purchase has ended; the outcome arrives later in BuyCompleteHandler. The
// delivery type comes from a virtual method: regular by default, direct in the game's service.
void PromotionsService::Buy(const std::shared_ptr<Promotion>& promotion) {
  if (!promotion) return CVLog::LogError(LogType::Promotions, "Couldn't buy promotion because it is null");
  ShopService->Buy(promotion->BundleId, {.DeliveryType = GetDeliveryType(*promotion), .PromotionId = promotion->Id});
}

// Matches by bundle, not by promotion id: if two promotions share a bundle, the first in the list
// gets the status. A product that belongs to no promotion is ignored.
void PromotionsService::BuyCompleteHandler(const Shop::BuyCompleteSignal& signal) {
  const auto& promotions = *Model->Promotions();
  const auto found =
      std::ranges::find_if(promotions, [&](const auto& promotion) { return promotion->BundleId == signal.ProductId; });
  if (found == promotions.end()) return;
  // A copy: setting the status may change the list.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::shared_ptr<Promotion> promotion = *found;
  // Success reports Bought and a cancellation by the user reports Abort. Any other failure reports
  // no status, yet the hook and the new fetch below still run.
  if (signal.Success) {
    SetPromotionStatus(promotion->Id, PromotionStatus::Bought, promotion->TrackingTag);
  } else if (signal.ErrorInfo && Shop::IsUserCancellation(*signal.ErrorInfo)) {
    SetPromotionStatus(promotion->Id, PromotionStatus::Abort, promotion->TrackingTag);
  }
  OnBuyCompleteHandler(signal, *promotion);
  UpdatePromotions();
}

// The reply's PersonalPromotions must be present, since it is dereferenced unchecked; both callers
// test it first. Records that the factory cannot type are dropped and the order of the rest is
// kept: of three records with the second untyped, the first and third remain.
PersonalPromotions::Promotions PromotionsService::CreatePromotions(const UpdatePromotionsResponseDto& reply) {
  PersonalPromotions::Promotions promotions;
  for (const PromotionDto& record : *reply.PersonalPromotions) {
    const auto promotion = PromotionsFactory->Create(record);
    if (!promotion) continue;
    // Not awaited, so the list is returned without waiting for the pictures; a promotion may be in
    // the model before its ImageReady is set.
    LoadImage(promotion);
    promotions.push_back(promotion);
  }
  return promotions;
}

// Takes the pointer by value: the coroutine's own copy keeps the promotion alive during the
// download, even if a newer fetch replaces the list meanwhile.
Task<> PromotionsService::LoadImage(std::shared_ptr<Promotion> promotion) {
  // With no picture to wait for, the promotion counts as ready at once.
  if (promotion->ImageURL.empty()) {
    promotion->ImageReady = true;
    co_return;
  }
  const auto picture = co_await LoaderTextureSystem->Download(promotion->ImageURL);
  // A failed download leaves it not ready for good.
  if (picture.Success) promotion->SetImage(picture.Data);
}

void PromotionsService::OnPromotionUpdatedResultHandler(const PromotionUpdateResultSignal& signal) {
  std::optional<PersonalPromotions::Promotions> promotions;
  if (signal.Success && signal.ResponseDto && signal.ResponseDto->PersonalPromotions) {
    promotions = CreatePromotions(*signal.ResponseDto);
    Model->SetPromotions(*promotions);
  } else if (!signal.Success) {
    CVLog::Log(LogType::Promotions, "{0}", signal.ToString());
  }
  // Sent in every case. The list is absent after a failure and also after a success that carried
  // no promotions, while an answer with an empty list gives a present but empty one.
  SignalSender->Send(PromotionsUpdatedSignal{.Promotions = promotions});
}

// The proxy

void PromotionsProxy::OnInitialize() {
  SignalSubscriber->Subscribe<UpdatePromotionsRequest>(
      _listening, [this](const UpdatePromotionsRequest& request) { UpdatePromotionsRequestHandler(request); });
  SignalSubscriber->Subscribe<SetPromotionStatusRequest>(
      _listening, [this](const SetPromotionStatusRequest& request) { SetPromotionStatusRequestHandler(request); });
}

std::string PromotionsProxy::ActivePort() const { return std::to_string(_loginModel->ConnectedPort()); }

Task<> PromotionsProxy::UpdatePromotionsRequestHandler(UpdatePromotionsRequest) {
  const std::string path = "users/" + std::to_string(WebAuthInfo->UserId) + "/personalpromotions";
  const auto reply = co_await GetRequestWithToken<UpdatePromotionsResponseDto>(
      path, {{"gameId", std::to_string(WebAuthInfo->GameId)},
             {"clientVersion", Platform::Application::Version()},
             {"port", ActivePort()}});
  auto result = HttpClient::ResponseFor<PromotionUpdateResultSignal>(reply.Error);
  // An answer without an error but without a value becomes a default response, so ResponseDto is
  // set whenever there was no error.
  if (!reply.Error) result.ResponseDto = reply.Value.value_or(UpdatePromotionsResponseDto());
  SignalSender->Send(result);
}

// The request is taken by value because the coroutine reads its Id again after the wait, when the
// sender's signal may be gone. For user 12 and promotion 7 the path is
// users/12/personalpromotions/7.
Task<> PromotionsProxy::SetPromotionStatusRequestHandler(SetPromotionStatusRequest request) {
  const std::string path =
      "users/" + std::to_string(WebAuthInfo->UserId) + "/personalpromotions/" + std::to_string(request.Id);
  // An empty tracking tag is passed as no value rather than as empty text.
  const auto reply = co_await PutRequestWithToken<SetPromotionStatusResponseDto>(
      path, {{"status", request.Status},
             {"trackingTag", request.TrackingTag.empty() ? std::nullopt : std::optional(request.TrackingTag)},
             {"port", ActivePort()}});
  if (reply.Error) {
    CVLog::Log(LogType::Promotions, "Set status failed for promotion : {0} error : {1}", request.Id,
               reply.Error->Message.value_or(""));
  } else {
    // Logs True only if the answer has a value and that value says success; an answer without a
    // value logs False.
    CVLog::Log(LogType::Promotions, "Set status success:{0} for promotion : {1}",
               reply.Value && reply.Value->Success ? "True" : "False", request.Id);
  }
}

}  // namespace CV::Framework::PersonalPromotions

namespace Plumtide::Services::PersonalPromotions {

using namespace CV::Framework::PersonalPromotions;

namespace Service {

void PTDPersonalPromotionsService::OnInitialize() {
  SignalSubscriber->Subscribe<SendUpdatePromotionsSignal>(Listening, [this](const SendUpdatePromotionsSignal& signal) {
    // Raised before the fetch, because the handler of the answer reads it. A later request that is
    // not initial leaves it raised; the next answer to be handled lowers it.
    if (signal.IsInitialRequest) _isInitialPromotionsRequest = true;
    UpdatePromotions();
  });
  LocalizationManager::Instance()->OnChangeLanguageEvent().Subscribe(Listening, [this] { OnLanguageChanged(); });
  SignalSubscriber->Subscribe<EndParamsSignal>(Listening, [this](const EndParamsSignal&) { OnEndParams(); });
}

void PTDPersonalPromotionsService::OnLanguageChanged() {
  // The server writes an offer's price line in the language that the game last asked its parameters in, and the game
  // asks for them again in the new language: the offers are worded anew once that answer has ended.
  if (!Model->Promotions()->empty()) _rewordOffers = true;
}

void PTDPersonalPromotionsService::OnEndParams() {
  // Reads and lowers the flag in one step, so two changes of language before the parameters end
  // cause one fetch, and an end of parameters without a change causes none.
  if (!std::exchange(_rewordOffers, false)) return;
  CVLog::Log(CV::Framework::PersonalPromotions::LogType::Promotions,
             "The language changed: fetching the offers again in it");
  UpdatePromotions();
}

// Replaces the base's handling entirely. Unlike the base, it sends no PromotionsUpdatedSignal when
// the fetch failed or carried no promotions, and the model and trackers then stay as they were.
void PTDPersonalPromotionsService::OnPromotionUpdatedResultHandler(const PromotionUpdateResultSignal& signal) {
  if (!signal.Success) {
    CVLog::Log(CV::Framework::PersonalPromotions::LogType::Promotions, "{0}", signal.ToString());
  } else if (signal.ResponseDto && signal.ResponseDto->PersonalPromotions) {
    const CV::Framework::PersonalPromotions::Promotions promotions = CreatePromotions(*signal.ResponseDto);
    Model->SetPromotions(promotions);
    // Starts as all typed promotions and shrinks to those without a tracker. With trackers for 1
    // and 2 and an answer of 2 and 3, tracker 1 is disabled, tracker 2 is updated and 3 is left to
    // get a new one.
    std::vector<std::shared_ptr<PTDPromotionWithType>> unmatched;
    for (const auto& promotion : promotions) {
      if (auto typed = std::dynamic_pointer_cast<PTDPromotionWithType>(promotion)) unmatched.push_back(typed);
    }
    // A promotion keeps its tracker, whose lifetime and readiness go on; one that has gone loses it.
    for (auto& [hook, trackers] : _promotionTrackers) {
      for (const auto& tracker : trackers) {
        const auto same = std::ranges::find(unmatched, tracker->Promotion->Id, &Promotion::Id);
        if (same == unmatched.end()) {
          tracker->Disable();
          continue;
        }
        tracker->Update(*same);
        unmatched.erase(same);
      }
    }
    for (const auto& promotion : unmatched) {
      // The hook's list is created even if no tracker follows, so a list in the map may be empty.
      auto& trackers = _promotionTrackers[promotion->HookType];
      if (const auto tracker = CreatePromotionTracker(promotion)) trackers.push_back(tracker);
    }
    // Sent after the trackers are matched, so a listener that calls GetPromotionsToShow sees the
    // new state.
    SignalSender->Send(PromotionsUpdatedSignal{.Promotions = promotions});
  }
  // Lowered after a failure too, and only once the trackers are created, since
  // CreatePromotionTracker reads it.
  _isInitialPromotionsRequest = false;
}

std::shared_ptr<PromotionTracker> PTDPersonalPromotionsService::CreatePromotionTracker(
    const std::shared_ptr<PTDPromotionWithType>& promotion) {
  std::shared_ptr<PromotionTracker> tracker;
  switch (promotion->HookType) {
    case PersonalPromotionHook::SectionUnlock:
      tracker = _container->Create<SectionUnlockPromotionTracker>();
      break;
    case PersonalPromotionHook::EnergyLow:
      tracker = _container->Create<EnergyLowPromotionTracker>();
      break;
    case PersonalPromotionHook::Login:
      // Offered only in the answer to a login's fetch.
      if (!_isInitialPromotionsRequest) return nullptr;
      tracker = _container->Create<LoginPromotionTracker>();
      break;
    case PersonalPromotionHook::ShopOpened:
      tracker = _container->Create<ShopOpenedPromotionTracker>();
      break;
    case PersonalPromotionHook::ShopClosed:
      tracker = _container->Create<ShopClosedPromotionTracker>();
      break;
    // A new hook needs a case here, or its first promotion throws.
    default:
      throw std::out_of_range("promotion hook");
  }
  tracker->Enable(promotion);
  tracker->TrackerFinished.Subscribe(tracker.get(), [this](Ref<PromotionTracker> finished) {
    if (finished) OnTrackerFinished(*finished);
  });
  return tracker;
}

// The tracker is disabled but stays in its list. If it were removed, the next fetch would find no
// tracker for that id and create a fresh one, and the promotion could be offered again.
void PTDPersonalPromotionsService::OnTrackerFinished(PromotionTracker& tracker) { tracker.Disable(); }

std::vector<std::shared_ptr<PTDPromotionWithType>> PTDPersonalPromotionsService::GetPromotionsToShow() const {
  std::vector<std::shared_ptr<PTDPromotionWithType>> ready;
  for (const auto& [hook, trackers] : _promotionTrackers) {
    for (const auto& tracker : trackers) {
      if (tracker->PromotionReady && !tracker->IsDisabled) ready.push_back(tracker->Promotion);
    }
  }
  // Ascending, so the lowest number comes first, and equal priorities keep the order of the
  // trackers: 3, 1, 3 becomes 1, 3, 3 with the two 3s in their former order.
  std::ranges::stable_sort(ready, std::less(), &Promotion::Priority);
  return ready;
}

// Looks in the list of the promotion's hook, then by id; an unknown hook or id does nothing.
void PTDPersonalPromotionsService::PromotionShowed(const PTDPromotionWithType& promotion) {
  const auto* trackers = Find(_promotionTrackers, promotion.HookType);
  if (trackers == nullptr) return;
  const auto tracker =
      std::ranges::find_if(*trackers, [&](const auto& each) { return each->Promotion->Id == promotion.Id; });
  if (tracker != trackers->end()) (*tracker)->OnShow();
}

void PTDPersonalPromotionsService::Clear() {
  Model->Clear();
  _rewordOffers = false;
  for (const auto& [hook, trackers] : _promotionTrackers) {
    // Disabled before the map lets go of them, as a tracker may outlive the map if something else
    // shares it.
    for (const auto& tracker : trackers) tracker->Disable();
  }
  _promotionTrackers.clear();
}

}  // namespace Service

void PTDPersonalPromotionsProxy::OnInitialize() {
  // Needed first: it makes the subscriptions to the two requests, without which the fetch after a
  // login would never reach this proxy.
  PromotionsProxy::OnInitialize();
  // Goes through the service instead of fetching directly, so that the service can mark the
  // request as initial; otherwise login promotions would get no tracker.
  _messageSubscriber->Subscribe(
      this, [this](const LoginOkSync&) { SignalSender->Send(SendUpdatePromotionsSignal{.IsInitialRequest = true}); });
}

void PTDPersonalPromotionsInstaller::InstallBindings(Container& container) {
  // The service and the proxy work by listening to signals, so they must exist before the first is
  // sent; made on demand, they could miss a login.
  container.Bind<PTDPromotionServiceModel>().NonLazy();
  container.Bind<Service::PTDPersonalPromotionsService>().NonLazy();
  container.Bind<PTDPersonalPromotionsFactory>().NonLazy();
  container.Bind<PTDPersonalPromotionsProxy>().NonLazy();
}

}  // namespace Plumtide::Services::PersonalPromotions
