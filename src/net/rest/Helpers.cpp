#include "net/rest/Helpers.h"

#include <fmt/format.h>

#include "platform/json/Json.h"
#include "platform/reflection/LogText.h"
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"

namespace CV::Framework::HttpClient::Helpers {
namespace {

constexpr std::size_t LongestLoggedSection = 64;

/// Stricter than the game's own records need: on the web API, "token" never means a currency.
bool NamesSecret(std::string_view text) { return IsSecretName(text) || Contains(ToLower(text), "token"); }

std::string_view Masked(std::string_view name, std::string_view value) {
  return NamesSecret(name) ? SecretMask : value;
}

Json MaskMembers(const Json& json) {
  if (json.GetKind() == Json::Kind::Array) {
    Json array = Json::Array();
    for (const Json& element : json.Elements()) array.Add(MaskMembers(element));
    return array;
  }
  if (json.GetKind() != Json::Kind::Object) return json;
  std::vector<Json::Member> members;
  for (const auto& [name, value] : json.Members()) {
    members.push_back({name, NamesSecret(name) ? Json(SecretMask) : MaskMembers(value)});
  }
  return Json::Object(std::move(members));
}

}  // namespace

Uri Combine(const Uri& baseUri, std::string_view relativePath) {
  std::string_view base = baseUri.Text();
  while (base.ends_with('/')) base.remove_suffix(1);
  while (relativePath.starts_with('/')) relativePath.remove_prefix(1);
  return fmt::format("{}/{}", base, relativePath);
}

void AppendDictionaryToLog(std::string& log, const FormFields& dictionary, std::string_view header) {
  log += fmt::format("{} {{\n", header);
  for (std::size_t i = 0; i < dictionary.size(); ++i) {
    const auto& [name, value] = dictionary[i];
    log += fmt::format("  {} : {}{}\n", name, Masked(name, value), i + 1 < dictionary.size() ? "," : "");
  }
  log += "}\n";
}

void AppendDictionaryToLog(std::string& log, const Parameters& dictionary, std::string_view header) {
  FormFields fields;
  for (const auto& [name, value] : dictionary) fields.emplace_back(name, value.value_or(""));
  AppendDictionaryToLog(log, fields, header);
}

void AppendMFSToLog(std::string& log, const MultipartSections& sections, std::string_view header) {
  FormFields fields;
  for (const MultipartSection& section : sections) {
    const std::size_t size = section.Data.size();
    fields.emplace_back(section.Name, size <= LongestLoggedSection
                                          ? ToText(section.Data)
                                          : fmt::format("Section is too long - {0} bytes", size));
  }
  AppendDictionaryToLog(log, fields, header);
}

std::string MaskUrl(const Uri& uri) {
  const std::string& text = uri.Text();
  const std::size_t mark = text.find('?');
  if (mark == std::string::npos) return text;

  std::vector<std::string> pairs = Split(text.substr(mark + 1), '&');
  for (std::string& pair : pairs) {
    const std::string name = pair.substr(0, pair.find('='));
    if (NamesSecret(PercentDecode(name))) pair = fmt::format("{}={}", name, SecretMask);
  }
  return text.substr(0, mark + 1) + Join(pairs, "&");
}

std::string MaskHeaders(const HttpHeaders& headers) {
  Json object = Json::Object();
  for (const auto& [name, value] : headers.Fields()) object.Set(name, Masked(name, value));
  return object.Dump();
}

std::string MaskText(const std::string& text) {
  if (!NamesSecret(text)) return text;
  const std::optional<Json> json = Json::TryParse(text);
  return json ? MaskMembers(*json).Dump() : std::string(SecretMask);
}

}  // namespace CV::Framework::HttpClient::Helpers
