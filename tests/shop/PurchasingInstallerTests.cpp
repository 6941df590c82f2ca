/*
 * Sells one product through the framework's purchase service, once for each of the two ways to
 * install it, and checks which calls reach the handler and in what order. A Form pairs a name with
 * the function that fills the container, and the parameterised test runs the same steps on both.
 * Bindings have to be complete before Start, and the products must have arrived before Purchase.
 */
#include "platform/outside/LocalStore.h"
#include "shop/purchasing/PurchasingInstallers.h"
#include "support/Buses.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

using namespace CV::Framework::Purchasing;
using CV::Framework::Purchasing::EngineIap::EngineIapInstaller;
using CV::Framework::Purchasing::EngineIap::Purchaser;

constexpr const char* ProductId = "diamonds_110";

/// Writes down what the purchase service tells it.
class HeardPurchases final : public Object, public IPurchaseHandler {
 public:
  DESCRIBE_BASES(HeardPurchases, IPurchaseHandler)

  void PurchaseStarted(const Product& product) override { Heard.push_back("started " + product.Definition.Id); }
  void PurchaseProcessed(const Product& product, const std::string&, const std::string&) override {
    Heard.push_back("processed " + product.Definition.Id);
  }
  void PurchaseCompleted(const Product& product, const std::string&) override {
    Heard.push_back("completed " + product.Definition.Id);
  }
  // The product may be absent here, so the entry holds the reason instead.
  void PurchaseFailed(const std::optional<Product>&, const std::string& reason) override {
    Heard.push_back("failed " + reason);
  }
  void PurchaseVerification(bool, const std::string&) override {}

  // One list for all kinds of calls, so a single comparison checks their order too.
  std::vector<std::string> Heard;
};

struct Form {
  const char* Name;
  void (*Install)(Container& container);
};

class FrameworkPurchasing : public StageTest, public testing::WithParamInterface<Form> {};

// Either of the framework's forms sells through the store with the framework's own purchase service.
TEST_P(FrameworkPurchasing, SellsThroughTheStoreAndTellsTheHandlers) {
  Buses game;
  game.Services->Bind<LocalStore>();
  GetParam().Install(*game.Services);
  game.Services->Start();

  const auto service = game.Services->Resolve<IPurchaseService>();
  const IPurchaseService& served = *service;
  // For a reference to a polymorphic object, typeid gives the dynamic type, so a derived service
  // would fail here.
  EXPECT_EQ(typeid(served), typeid(PurchaseService));
  service->Initialize({{.Id = ProductId, .Type = StoreProductType::Consumable}});
  StepFor(200ms);
  ASSERT_TRUE(service->Products().has_value());
  const auto& heard = game.Services->Resolve<HeardPurchases>()->Heard;
  service->Purchase(ProductId);
  // The store answers after some frames, so this waits for "started" and "processed". Complete is
  // called only then, and its entry follows without another step.
  ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
  service->Complete(ProductId);

  EXPECT_THAT(heard, testing::ElementsAre("started diamonds_110", "processed diamonds_110", "completed diamonds_110"));
}

INSTANTIATE_TEST_SUITE_P(Installers, FrameworkPurchasing,
                         testing::Values(Form{"EngineIap",
                                              [](Container& container) {
                                                // This installer takes no handler, so the form binds
                                                // one itself. The other takes the handler as a
                                                // template argument but needs the Purchaser bound
                                                // beside it.
                                                EngineIapInstaller::InstallBindings(container);
                                                container.Bind<HeardPurchases>();
                                              }},
                                         Form{"Purchasing",
                                              [](Container& container) {
                                                PurchasingInstaller<HeardPurchases>::InstallBindings(container);
                                                container.Bind<Purchaser>();
                                              }}),
                         [](const testing::TestParamInfo<Form>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Testing
