#include "net/rest/ErrorInfo.h"

namespace CV::Framework::HttpClient::Rest {

std::string ErrorInfo::ToString() const {
  return fmt::format("Type: {} Code: {} Message: {} HttpStatusCode: {}", Type, Code, Message.value_or(""),
                     HttpStatusCode);
}

}  // namespace CV::Framework::HttpClient::Rest
