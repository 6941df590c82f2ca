#include <QLocale>

#include <gmock/gmock.h>

#include "platform/device/Browser.h"
#include "platform/device/Clipboard.h"
#include "platform/device/SystemInfo.h"
#include "support/LogWatch.h"
#include "support/stage/Headless.h"

namespace Testing {
namespace {

using namespace Platform;

TEST(Device, NamesTheUsersLanguage) {
  using enum SystemLanguage;
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"de_AT", German}, {"zh_TW", ChineseTraditional}, {"nb_NO", Norwegian}, {"sw_KE", Unknown}, {"C", English}};
  for (const auto& [locale, language] : cases) {
    QLocale::setDefault(QLocale(locale));
    EXPECT_EQ(SystemInfo::Language(), language) << locale;
  }
}

TEST(Device, KeepsTextOnTheClipboardAndOpensNoLocalFile) {
  const Headless headless;
  Clipboard::SetText("Zoë 42");
  EXPECT_EQ(Clipboard::Text(), "Zoë 42");

  Browser::OpenUrl("file:///bin/true");
  EXPECT_TRUE(WasLogged("Cannot open file:///bin/true"));
}

}  // namespace
}  // namespace Testing
