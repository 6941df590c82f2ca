/*
 * Flattens an event into form fields and encodes them as text of bounded length.
 */
#include "framework/core/logging/remote/LogEvent.h"

namespace CV::Framework::Core::Logger::Strategies::Loggly {

FormFields LogEvent::ToWwwForm() const {
  FormFields form{{"level", EnumName(CommonType)}, {"type", CustomType}};
  form.insert(form.end(), ExtraData.begin(), ExtraData.end());
  // The message goes last, so that a cut at the end takes from it before the fields ahead of it.
  form.emplace_back("message", Message);
  return form;
}

std::string LogEvent::ToUrlEncodedContent(std::size_t sizeLimit) const {
  constexpr std::size_t largestUnmarkedLimit = 30;
  std::string content = EncodeForm(ToWwwForm());
  if (content.size() <= sizeLimit) return content;
  if (sizeLimit <= largestUnmarkedLimit) return content.substr(0, sizeLimit);
  return content.substr(0, sizeLimit - TruncatedPostfix.size()).append(TruncatedPostfix);
}

}  // namespace CV::Framework::Core::Logger::Strategies::Loggly
