// Plays the web API to the personal promotions: the input is up to two answers to the fetch of the promotions, each
// a byte that chooses its status and a body, the second after a zero byte. Each goes through the proxy, the factory
// of the records, the service and the trackers that decide when a promotion is offered; then the player is offered
// what is ready, looks at it and buys it. Whatever the web API says, none of that may crash or throw.
//
// With PLUMTIDE_FUZZ_SEEDS set to a folder, the fuzzer first writes there an answer with a promotion of each kind,
// and a second answer that changes the kind of one.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "WebApiFuzzing.h"
#include "accounts/login/LoginModel.h"
#include "framework/core/downloads/AssetDownloader.h"
#include "framework/core/signals/SignalManager.h"
#include "framework/core/time/TimerPool.h"
#include "net/rest/IHttpClient.h"
#include "platform/container/Container.h"
#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/host/Stage.h"
#include "platform/storage/Paths.h"
#include "shop/IShopService.h"
#include "shop/ShopSignals.h"
#include "shop/promotions/PromotionsService.h"
#include "shop/ui/ShopWindow.h"
#include "support/FakeFtue.h"
#include "support/FakeInventory.h"

using CV::Framework::Core::Timers::TimerPool;

namespace {

using namespace CV;
using namespace CV::Framework;
using namespace CV::Framework::Core;
using namespace CV::Framework::HttpClient;
using namespace CV::Framework::HttpClient::Rest;
using namespace Plumtide::Services::PersonalPromotions;
using CV::Framework::Source::Items::Promotions::Promotion;
using Plumtide::Services::PersonalPromotions::Service::PTDPersonalPromotionsService;

constexpr std::array Statuses{200, 204, 400, 401, 404, 500};

/// Gives the promotions' routes the input's answer, and a sign-in every token that it asks for.
struct Reply final : Object, IHttpClient {
  DESCRIBE_BASES(Reply, IHttpClient)

  void Send(HttpRequest request, const HttpHeaders&, ResponseHandlers handlers) override {
    Give(request.Address, handlers);
  }

  void Give(const Uri& uri, const ResponseHandlers& handlers) const {
    static const std::string token = R"({"result":true,"accessToken":"token","expireIn":86400})";
    const HttpResponse& answer = uri.Path().find("personalpromotions") != std::string::npos
                                     ? Answer
                                     : HttpResponse{.StatusCode = 200, .Body = Bytes(token.begin(), token.end())};
    Fuzzing::Give(answer, handlers);
  }

  HttpResponse Answer;
};

/// Takes every purchase, and tells at once that it went through.
struct Shop final : Object, Framework::Shop::IShopService {
  DESCRIBE_BASES(Shop, IShopService)

  const ReactiveProperty<bool>& Initialized() const override { return _initialized; }
  void Buy(const std::shared_ptr<Framework::Shop::Data::Entities::Bundle>&,
           const Framework::Shop::BuyOptions&) override {}
  void Buy(const Framework::Shop::Data::Entities::Bundle&, const Framework::Shop::Data::Entities::Price&,
           const Framework::Shop::BuyOptions&) override {}
  void Buy(std::int64_t bundleId, const Framework::Shop::BuyOptions&) override { Bought.push_back(bundleId); }
  void Buy(std::int64_t bundleId, std::int64_t, const Framework::Shop::BuyOptions&) override {
    Bought.push_back(bundleId);
  }

  std::vector<std::int64_t> Bought;

 private:
  ReactiveProperty<bool> _initialized{true};
};

/// Every picture arrives, as an empty one.
struct Pictures final : Object, AssetDownloading::IAssetDownloader<Sprite> {
  DESCRIBE_BASES(Pictures, IAssetDownloader<Sprite>)
  using Result = AssetDownloading::DownloadDataResult<Sprite>;

  Task<Result> Download(std::string) override {
    return FromResult(Result(AssetDownloading::ResultModels::FailResult()));
  }
  void Download(std::string, Callback<void(const Result&)> callback) override {
    callback(Result(AssetDownloading::ResultModels::FailResult()));
  }
  void RemoveFromCache(const std::vector<std::string>&) override {}
};

struct Client : Fuzzing::Window {
  Client() {
    stage.emplace(StageOptions{.DrawsFrames = false});
    EngineLog::SetConsoleEnabled(std::getenv("PLUMTIDE_FUZZ_LOG") != nullptr);
    // Of this process alone, so that fuzzers that run side by side keep their files apart.
    Platform::Paths::SetData(Fuzzing::MemoryFolder() / fmt::format("plumtide-promotion-record-fuzzer-{}", getpid()));
    Fuzzing::BindWebApi(*Services);
    Services->Bind<Login::Login2::LoginModel>();
    Services->BindInstance(Answer);
    Services->BindInstance(Purchases);
    Services->Bind<Pictures>();
    Services->Bind<TimerPool>();
    Services->Bind<Testing::FakeFtue>();
    Services->Bind<Testing::FakeInventory>();
    PTDPersonalPromotionsInstaller::InstallBindings(*Services);
    Services->Start();
    Fuzzing::SignIn(*Services);
    Signals = Services->Resolve<SignalManager>();
    Promotions = Services->Resolve<PTDPersonalPromotionsService>();
  }

  void Answers(int status, std::string_view body, bool isLogin) {
    Answer->Answer = {.StatusCode = status, .Body = Bytes(body.begin(), body.end())};
    Signals->Send(SendUpdatePromotionsSignal{.IsInitialRequest = isLogin});
    for (int frame = 0; frame < 2; ++frame) FrameLoop::Step(16ms);
  }

  /// Opens and closes the shop, and buys each promotion that is then offered.
  void Play() {
    using namespace Plumtide::Scenes::Clubhouse::UI::Shop::Signals;
    Signals->Send(ShopPopUpFullyOpened{});
    Signals->Send(ShopPopUpFullyClosed{});
    for (const auto& offered : Promotions->GetPromotionsToShow()) {
      Promotions->PromotionShowed(*offered);
      offered->CalculateRemainingTime();
      Promotions->Buy(offered);
      Signals->Send(Framework::Shop::BuyCompleteSignal{.Success = true, .ProductId = offered->BundleId});
    }
    for (int frame = 0; frame < 2; ++frame) FrameLoop::Step(16ms);
  }

  std::shared_ptr<Container> Services = Make<Container>();
  std::shared_ptr<Reply> Answer = Make<Reply>();
  std::shared_ptr<Shop> Purchases = Make<Shop>();
  std::shared_ptr<SignalManager> Signals;
  std::shared_ptr<PTDPersonalPromotionsService> Promotions;
};

void WriteSeeds(const std::filesystem::path& folder) {
  const std::string first = R"({"PersonalPromotions":[)"
                            R"({"id":1,"trackingTag":"welcome","deliveryHook":["OnLogin","now"],"priority":5,)"
                            R"("remainingTime":259200,"pricepointID":"promo","bundleId":9001,"layoutSettings":)"
                            R"({"priceText":"Only <price>!","buttonText":"Buy","image":"",)"
                            R"("virtualCurrency":{"amount":"80","currency":"Diamonds"}}},)"
                            R"({"id":2,"deliveryHook":["ShopOpened"],"bundleId":9002,"layoutSettings":{}},)"
                            R"({"id":3,"deliveryHook":["ShopClosed"],"bundleId":9003,"layoutSettings":{}},)"
                            R"({"id":4,"deliveryHook":["OutOfEnergy5"],"remainingTime":600,"bundleId":9004,)"
                            R"("layoutSettings":{"priceText":"x"}},)"
                            R"({"id":5,"deliveryHook":["SectionUnlocked_10"],"bundleId":9005,"layoutSettings":{}}]})";
  const std::string second = R"({"PersonalPromotions":[{"id":4,"deliveryHook":["ShopOpened"],"bundleId":9004,)"
                             R"("layoutSettings":{}}]})";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "kinds", std::ios::binary) << '\0' << first << '\0' << '\0' << second;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seeds = std::getenv("PLUMTIDE_FUZZ_SEEDS")) WriteSeeds(seeds);
  return 0;
}

// The stage lives until the process ends, and what the QML engine holds then, it holds where no scan finds it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6Qml\nleak:libQt6Core\nleak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto* const client = new Client;
  // Each input begins with a player who has been offered nothing.
  client->Promotions->Clear();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (bool isLogin : {true, false}) {
    if (input.empty()) break;
    const int status = Statuses.at(static_cast<unsigned char>(input.front()) % Statuses.size());
    const std::size_t end = std::min(input.find('\0', 1), input.size());
    client->Answers(status, input.substr(1, end - 1), isLogin);
    client->Play();
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  return 0;
}
