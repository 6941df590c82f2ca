/*
 * Lists the languages that the platform tells apart, and describes the enumerators by name so that
 * text can be parsed into them.
 */
#pragma once

#include "platform/reflection/Describe.h"

namespace Platform {

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  // Language() in SystemInfo.cpp picks one of these two by the locale's script, and does not
  // return plain Chinese.
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};
// Language() looks up Qt's language names among these, so the spelling of an entry matters: a name
// that differs from Qt's needs a case of its own there.
DESCRIBE_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
              English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
              Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
              SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
              ChineseSimplified, ChineseTraditional, Unknown)

}  // namespace Platform
