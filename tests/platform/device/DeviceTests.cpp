#include <QLocale>
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/FrameLoop.h"
#include "platform/device/Browser.h"
#include "platform/device/Characters.h"
#include "platform/device/Clipboard.h"
#include "platform/device/SystemInfo.h"
#include "platform/host/Application.h"
#include "platform/host/Screen.h"
#include "platform/host/Stage.h"
#include "support/DataFolder.h"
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

TEST(Characters, MakeANameOfLettersAndDigitsInAnyScript) {
  struct Case {
    std::string_view text;
    bool lettersAndDigits;
    bool hasLetter;
  };
  const Case cases[] = {
      {"Guest36", true, true},
      {"Jo\u0308rg", true, true},  // a mark that follows its letter
      {"Ann Marie-2", true, true},
      {"sea_shell-7.b", true, true},
      {"Ильвара", true, true},
      {"山田", true, true},
      {"\u0661\u0662", true, false},  // Arabic-Indic digits
      {"12345", true, false},
      {"", true, false},
      {"- . _", true, false},
      {"\u3164\u3164", true, true},  // Hangul fillers count as letters; the server refuses them
      {"\u0308Jo", false, true},     // a mark on nothing
      {"Jo \u0308", false, true},    // nor on a space
      {"Jon!", false, true},
      {"Guest\u00A036", false, true},  // no-break space
      {"Guest\u200B36", false, true},  // zero-width space
      {"😀Bo", false, true},
      {"Jo\xff", false, true},  // no UTF-8
  };
  for (const auto& [text, lettersAndDigits, hasLetter] : cases) {
    EXPECT_EQ(IsMadeOfLettersAndDigits(text), lettersAndDigits) << text;
    EXPECT_EQ(HasLetter(text), hasLetter) << text;
  }
}

// Web calls send the kind of device, which the screen tells, before the game has opened its window.
TEST(Device, MeasuresTheDisplayBeforeTheWindowOpens) {
  const Headless headless;
  ASSERT_FALSE(Stage::Exists());
  const Vector2 display = Screen::Size();
  EXPECT_GT(display.X, 0);
  EXPECT_GT(display.Y, 0);
  EXPECT_GT(Screen::Dpi(), 0);
  {
    const DataFolder data;
    const Stage stage({.Width = 640, .Height = 360, .DrawsFrames = false});
    EXPECT_EQ(Screen::Size(), Vector2(640, 360));
  }
  EXPECT_EQ(Screen::Size(), display);
}

// Lengths of the display's own pixels and of inches become lengths on the screen through one conversion, at any ratio
// between the two: CTest runs this once more with QT_SCALE_FACTOR=2.
TEST(Screen, ConvertsTheDisplaysPixelsToTheWindowsAtTheirRatio) {
  const Headless headless;
  const char* scale = std::getenv("QT_SCALE_FACTOR");
  const float ratio = scale != nullptr ? std::stof(scale) : 1;
  const auto expectRatio = [&] {
    EXPECT_FLOAT_EQ(Screen::DevicePixelRatio(), ratio);
    EXPECT_FLOAT_EQ(Screen::FromDevicePixels(200), 200 / ratio);
    // The offscreen display has 100 of its pixels to the inch.
    EXPECT_NEAR(Screen::Dpi() * ratio, 100, 1);
  };
  expectRatio();
  const DataFolder data;
  const Stage stage({.Width = 640, .Height = 360, .DrawsFrames = false});
  expectRatio();
}

// Limits on the game's clock, such as the time a scene may take to load, must not run out merely because the machine
// was too busy to draw for a while.
TEST(MainLoop, AFrameThatStallsMovesTheClockByAThirdOfASecondAtMost) {
  const Headless headless;
  Application::Initialize();
  const Scope scope;
  int frame = 0;
  Seconds stalledAt{};
  Seconds counted{};
  FrameLoop::On(Phase::Update).Subscribe(scope, [&] {
    if (++frame == 2) {
      stalledAt = Time::Now();
      std::this_thread::sleep_for(1200ms);
    } else if (frame == 3) {
      counted = Time::Now() - stalledAt;
      Application::Quit();
    }
  });
  Application::Run();
  EXPECT_GT(counted, 300ms);
  EXPECT_LE(counted, 334ms);
}

}  // namespace
}  // namespace Testing
