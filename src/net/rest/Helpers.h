#pragma once

#include <string>
#include <string_view>

#include "net/rest/IHttpClient.h"

/// Joins URLs, and writes the parts of requests and responses for the log. Whatever has a name with "password",
/// "token" or "receipt" in it is masked.
namespace CV::Framework::HttpClient::Helpers {

/// With exactly one slash between the two.
Uri Combine(const Uri& baseUri, std::string_view relativePath);

void AppendDictionaryToLog(std::string& log, const FormFields& dictionary, std::string_view header);
void AppendDictionaryToLog(std::string& log, const Parameters& dictionary, std::string_view header);
void AppendMFSToLog(std::string& log, const MultipartSections& sections, std::string_view header);

std::string MaskUrl(const Uri& uri);
/// As compact JSON.
std::string MaskHeaders(const HttpHeaders& headers);
/// JSON has its secret members masked. Any other text is left out as a whole if it names a secret.
std::string MaskText(const std::string& text);

}  // namespace CV::Framework::HttpClient::Helpers
