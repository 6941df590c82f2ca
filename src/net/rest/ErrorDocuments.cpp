#include "net/rest/ErrorDocuments.h"

namespace CV::Framework::HttpClient::Rest {

void MultiTypeErrorMessageJsonConverter::FromJson(const Json& json) {
  Value.reset();
  if (json.GetKind() == Json::Kind::Text) {
    Value = {.ApiErrorMessage = json.AsText()};
  } else if (json.GetKind() == Json::Kind::Object) {
    Value = {.UserInputErrorMessages = Platform::FromJson<OrderedMap<std::string, std::string>>(json)};
  }
}

Json MultiTypeErrorMessageJsonConverter::ToJson() const {
  throw std::logic_error("Writing an error message is not implemented");
}

}  // namespace CV::Framework::HttpClient::Rest
