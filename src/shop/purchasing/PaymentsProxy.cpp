/*
 * Turns payment and product-list signals into web API calls and sends the outcome back as signals.
 * A payment request passes a feature check, a POST and a check of the reply, and each of its
 * return paths sends a PaymentResponse with a product id, by which PaidPurchases finds its record.
 * The product-list request is a plain GET whose error, if there is one, goes into the result
 * signal.
 */
#include "shop/purchasing/PaymentsProxy.h"

#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/logging/CVLog.h"
#include "net/rest/LogType.h"

namespace CV::Framework::Purchasing {
namespace {

using HttpClient::Rest::ErrorType;
constexpr auto Responses = HttpClient::LogType::RestResponses;

// Result starts as false and the token as empty, so a reply has to set both to count as accepted.
struct PaymentResponseDto {
  bool Result = false;
  std::optional<std::string> ProductID;
  std::string PaymentToken;
  bool Sandbox = false;
  std::optional<std::string> Error;
  DESCRIBE(PaymentResponseDto, (), (Result, ProductID, PaymentToken, Sandbox, Error))
};

struct GetIapProductsResponseDto {
  std::vector<std::string> ExternalIDs;
  DESCRIBE(GetIapProductsResponseDto, (), (ExternalIDs))
};

}  // namespace

// The request is taken by value because the coroutine still needs it after the co_await, when a
// referenced signal might be gone.
Task<> PaymentsProxy::OnRequest(PaymentRequest request) {
  if (!FeaturesConfig::PaymentsEnabled()) {
    CVLog::LogError(Responses, "payments feature disabled");
    co_return Fail({.Type = ErrorType::Unknown, .Message = "Payments temporarily disabled. Please try again later."},
                   request.ProductID);
  }

  auto [error, reply] = co_await PostRequestWithToken<PaymentResponseDto>("payments", ParametersOf(request));
  // The call can end without an error and still have no body. Returning here is what lets the next
  // check dereference the reply.
  if (!error && !reply) {
    CVLog::LogError(Responses, "Payments response null.");
    co_return Fail({.Type = ErrorType::Data, .Message = "payments response is null"}, request.ProductID);
  }
  // A refusal becomes an ordinary error, so that one branch below handles it together with a
  // failed call. Result true with an empty token is refused too, with the default message if the
  // reply names no error.
  if (!error && (!reply->Result || reply->PaymentToken.empty())) {
    error = {.Type = ErrorType::Api, .Message = reply->Error.value_or("the payment was not accepted")};
  }
  if (error) {
    CVLog::LogError(Responses, "PaymentRequest failed due to following reason: {0}", error->Message);
    co_return Fail(*error, request.ProductID);
  }

  auto response = HttpClient::ResponseFor<PaymentResponse>(std::nullopt);
  // The reply may leave the product out, and then the id that was asked for stands in.
  response.ProductID = reply->ProductID.value_or(request.ProductID);
  response.PaymentToken = reply->PaymentToken;
  SignalSender->Send(response);
}

HttpClient::Parameters PaymentsProxy::ParametersOf(const PaymentRequest& request) const {
  // The user id is the one held when the call is made. PaidPurchases keeps a purchase queued while
  // its record names a different user.
  HttpClient::Parameters parameters{{"userID", std::to_string(WebAuthInfo->UserId)},
                                    {"price", std::to_string(request.Price)},
                                    {"priceID", std::to_string(request.PriceId)},
                                    {"currency", request.Currency},
                                    {"receipt", request.Receipt},
                                    {"productID", request.ProductID},
                                    {"channel", ChannelPayment},
                                    {"gameShopBundleID", std::to_string(request.GameShopBundleID)}};
  // A promotion id of 0, the default, means none, and the parameter is left out.
  if (request.PromotionID > 0) parameters["personalPromotionID"] = std::to_string(request.PromotionID);
  return parameters;
}

void PaymentsProxy::Fail(HttpClient::Rest::ErrorInfo error, std::string productId) {
  auto response = HttpClient::ResponseFor<PaymentResponse>(std::move(error));
  // So that the purchase that failed is known.
  response.ProductID = std::move(productId);
  SignalSender->Send(response);
}

}  // namespace CV::Framework::Purchasing

namespace CV::Framework::Purchasing::Core::Proxy {

void PurchaseProxy::OnInitialize() {
  // The signal type is spelled out because the handler takes no argument that would show it.
  SignalSubscriber->Subscribe<GetIapProductsRequestSignal>(_listening, this, &PurchaseProxy::OnRequest);
}

Task<> PurchaseProxy::OnRequest() {
  const auto reply = co_await GetRequestWithToken<GetIapProductsResponseDto>(
      fmt::format("users/{}/shop/settings", WebAuthInfo->UserId));
  auto result = HttpClient::ResponseFor<GetIapProductsResultSignal>(reply.Error);
  // Without a value the list stays empty, and the result is sent all the same, so the asker gets
  // an answer.
  if (reply.Value) result.ExternalIDs = reply.Value->ExternalIDs;
  SignalSender->Send(result);
}

}  // namespace CV::Framework::Purchasing::Core::Proxy
