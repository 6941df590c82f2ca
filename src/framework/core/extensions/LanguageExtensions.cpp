/*
 * Turns a system language into its two-letter code by walking a fixed table, with a logged warning
 * and English for a language without a row.
 */
#include "framework/core/extensions/LanguageExtensions.h"

#include <string_view>
#include <utility>

#include "platform/core/EngineLog.h"

namespace CV::Framework::Core::Extensions {
namespace {

using enum SystemLanguage;

// Several languages may share a code: all three Chinese entries give "ZH". Unknown has a row of
// its own, so it gives "EN" without the warning.
constexpr std::pair<SystemLanguage, std::string_view> Codes[]{
    {Afrikaans, "AF"},
    {Arabic, "AR"},
    {Basque, "EU"},
    {Belarusian, "BE"},
    {Bulgarian, "BG"},
    {Catalan, "CA"},
    {Chinese, "ZH"},
    {ChineseSimplified, "ZH"},
    {ChineseTraditional, "ZH"},
    {Czech, "CS"},
    {Danish, "DA"},
    {Dutch, "NL"},
    {English, "EN"},
    {Estonian, "ET"},
    {Faroese, "FO"},
    {Finnish, "FI"},
    {French, "FR"},
    {German, "DE"},
    {Greek, "EL"},
    {Hebrew, "HE"},
    {Hungarian, "HU"},
    {Icelandic, "IS"},
    {Indonesian, "ID"},
    {Italian, "IT"},
    {Japanese, "JA"},
    {Korean, "KO"},
    {Latvian, "LV"},
    {Lithuanian, "LT"},
    {Norwegian, "NO"},
    {Polish, "PL"},
    {Portuguese, "PT"},
    {Romanian, "RO"},
    {Russian, "RU"},
    {SerboCroatian, "SH"},
    {Slovak, "SK"},
    {Slovenian, "SL"},
    {Spanish, "ES"},
    {Swedish, "SV"},
    {Thai, "TH"},
    {Turkish, "TR"},
    {Ukrainian, "UK"},
    {Vietnamese, "VI"},
    {Unknown, "EN"},
};

}  // namespace

std::string ToTwoLetterCode(SystemLanguage language) {
  for (const auto& [known, code] : Codes) {
    if (known == language) return std::string(code);
  }
  // Reached only for a value that no row names, such as an enumerator added without a row here.
  EngineLog::Warning(fmt::format("unhandled system language value: '{0}'", language));
  return "EN";
}

}  // namespace CV::Framework::Core::Extensions
