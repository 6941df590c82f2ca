#include "net/rest/IHttpClient.h"

namespace CV::Framework::HttpClient {
namespace {

FormFields PresentFields(const Parameters& parameters) {
  FormFields fields;
  for (const auto& [name, value] : parameters) {
    if (value) fields.emplace_back(name, *value);
  }
  return fields;
}

Uri WithQuery(const Uri& uri, const Parameters& parameters) {
  const std::string query = EncodeForm(PresentFields(parameters));
  return query.empty() ? uri : uri.WithQuery(query);
}

}  // namespace

void IHttpClient::Get(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers,
                      ResponseHandlers handlers) {
  Send({.Address = WithQuery(uri, parameters)}, headers, std::move(handlers));
}

void IHttpClient::Post(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers,
                       ResponseHandlers handlers) {
  FormFields fields;
  for (const auto& [name, value] : parameters) fields.emplace_back(name, value.value_or(""));
  HttpRequest request{.Address = uri, .Method = "POST"};
  request.SetForm(fields);
  Send(std::move(request), headers, std::move(handlers));
}

void IHttpClient::Post(const Uri& uri, const MultipartSections& sections, const HttpHeaders& headers,
                       ResponseHandlers handlers) {
  HttpRequest request{.Address = uri, .Method = "POST"};
  request.SetMultipart(sections);
  Send(std::move(request), headers, std::move(handlers));
}

void IHttpClient::Put(const Uri& uri, const std::string& data, const HttpHeaders& headers, ResponseHandlers handlers) {
  Put(uri, ToBytes(data), headers, std::move(handlers));
}

void IHttpClient::Put(const Uri& uri, const Bytes& data, const HttpHeaders& headers, ResponseHandlers handlers) {
  Send({.Address = uri, .Method = "PUT", .Body = data}, headers, std::move(handlers));
}

void IHttpClient::Put(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers,
                      ResponseHandlers handlers) {
  HttpRequest request{.Address = uri, .Method = "PUT"};
  request.SetForm(PresentFields(parameters));
  Send(std::move(request), headers, std::move(handlers));
}

void IHttpClient::Delete(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers,
                         ResponseHandlers handlers) {
  Send({.Address = WithQuery(uri, parameters), .Method = "DELETE"}, headers, std::move(handlers));
}

}  // namespace CV::Framework::HttpClient
