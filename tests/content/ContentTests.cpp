// Loads all content as the game would, so that a faulty file fails here and not in front of a player.

#include <QRegularExpression>
#include <QSvgRenderer>
#include <set>

#include "bootstrap/GlobalInstaller.h"
#include "platform/assets/Sprite.h"
#include "platform/json/Json.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/widgets/Label.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

std::vector<Path> FilesIn(const Path& section, std::string_view suffix) {
  auto files = Files::List(Paths::Content() / section, suffix);
  EXPECT_FALSE(files.empty()) << section;
  return files;
}

std::map<std::string, std::string> TextsOf(std::string_view language) {
  std::map<std::string, std::string> texts;
  for (const Path& file : FilesIn(Path("texts") / language, ".json")) {
    const Json table = Json::Parse(Files::Read(file));
    for (const auto& [key, text] : table["Data"].Members()) {
      EXPECT_TRUE(texts.emplace(key, text.AsText()).second) << key << " is given again in " << file;
    }
  }
  return texts;
}

std::set<std::string> PlaceholdersIn(std::string_view text) {
  std::set<std::string> names;
  for (const std::string& piece : Split(text, '{')) {
    if (const auto end = piece.find('}'); end != std::string::npos) names.insert(piece.substr(0, end));
  }
  return names;
}

using Content = StageTest;

TEST_F(Content, EveryTemplateLoadsWithItsFieldsSpritesAndTexts) {
  Plumtide::RegisterViews();
  const auto texts = TextsOf("en");
  Label::Localizer() = {&stage, [&](std::string_view key) {
                          EXPECT_TRUE(texts.contains(std::string(key))) << "There is no text " << key;
                          return std::string(key);
                        }};
  for (const Path& file : FilesIn("templates", ".qml")) {
    SCOPED_TRACE(file);
    EXPECT_NO_THROW(Template(file).Verify());
  }
}

TEST_F(Content, EverySpriteCanBeDrawn) {
  for (const Path& file : FilesIn("sprites", ".svg")) {
    const Path address = file.lexically_relative(Paths::Content() / "sprites").replace_extension();
    const Sprite sprite = Sprite::Load(address.native());
    EXPECT_TRUE(sprite.Scaled(16, 16)) << file;
    // The game reads only the size at first, and the whole drawing when it paints it.
    const QSvgRenderer drawing(QString::fromStdString(file.string()));
    EXPECT_TRUE(drawing.isValid()) << file;
    EXPECT_EQ(sprite.Size(), (Vector2{static_cast<float>(drawing.defaultSize().width()),
                                      static_cast<float>(drawing.defaultSize().height())}))
        << file;
    for (const char* unsupported : {"<filter", "<mask", "<clipPath"}) {
      EXPECT_FALSE(Contains(Files::Read(file), unsupported)) << file << " uses " << unsupported;
    }
  }
}

TEST_F(Content, BothLanguagesHaveTheSameKeysAndPlaceholders) {
  const auto english = TextsOf("en");
  auto german = TextsOf("de");
  for (const auto& [key, text] : english) {
    const auto translated = german.extract(key);
    ASSERT_TRUE(translated) << key << " has no German text";
    EXPECT_EQ(PlaceholdersIn(translated.mapped()), PlaceholdersIn(text)) << key;
  }
  EXPECT_THAT(german, testing::IsEmpty());
}

// A player finds a room by its name: where an English text calls a room by its name, the German one calls it by the
// German name, and the club is spelt as in the game's name, "Club".
TEST_F(Content, TheGermanTextsCallEachRoomByItsOwnName) {
  const auto english = TextsOf("en");
  const auto german = TextsOf("de");
  // The name as a word of its own: "Lounge" within "Lounges" or "Loungers" is not the room.
  const auto namesWord = [](const std::string& text, const std::string& name) {
    const QRegularExpression word(
        QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QString::fromStdString(name))),
        QRegularExpression::UseUnicodePropertiesOption);
    return word.match(QString::fromStdString(text)).hasMatch();
  };
  for (const auto& [nameKey, name] : english) {
    if (!nameKey.starts_with("section_name_")) continue;
    const std::string& germanName = german.at(nameKey);
    for (const auto& [key, text] : english) {
      if (key != nameKey && namesWord(text, name)) {
        EXPECT_THAT(german.at(key), testing::HasSubstr(germanName)) << key << " names the " << name;
      }
    }
  }
  for (const auto& [key, text] : german) EXPECT_THAT(text, testing::Not(testing::HasSubstr("Klub"))) << key;
}

}  // namespace
}  // namespace Testing
