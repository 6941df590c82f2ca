#pragma once

#include "net/rest/AccessTokenProxy.h"
#include "shop/purchasing/PaymentSignals.h"

namespace CV::Framework::Purchasing {

/// Answers a PaymentRequest. Only a reply that says so and carries a token is a success.
class PaymentsProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(PaymentsProxy, AccessTokenProxy)
  static constexpr const char* ChannelPayment = "native";

 private:
  void OnInitialize() override { SignalSubscriber->Subscribe(_listening, this, &PaymentsProxy::OnRequest); }
  void OnDispose() override { _listening.Renew(); }
  Task<> OnRequest(PaymentRequest request);
  HttpClient::Parameters ParametersOf(const PaymentRequest& request) const;
  void Fail(HttpClient::Rest::ErrorInfo error, std::string productId);

  Scope _listening{this};
};

}  // namespace CV::Framework::Purchasing

namespace CV::Framework::Purchasing::Core::Proxy {

/// Answers a GetIapProductsRequestSignal with the store products that are set up for the user.
class PurchaseProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(PurchaseProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;
  void OnDispose() override { _listening.Renew(); }
  Task<> OnRequest();

  Scope _listening{this};
};

}  // namespace CV::Framework::Purchasing::Core::Proxy
