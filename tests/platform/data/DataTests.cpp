/*
 * Checks how data is read, written, converted and kept: JSON records, text and times, encryption
 * and packing, and the files that hold preferences, keys and compiled templates. The conversions
 * are compared with fixed results, including malformed and out-of-range input. The storage tests
 * each work in a DataFolder, change files behind the code's back and then look at what is still
 * remembered, what is read again and what is refused. Preferences and KeyStore keep state between
 * calls, so the order of the steps in their tests matters.
 */
#include <chrono>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/core/OrderedMap.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Gzip.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/CompiledTemplates.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Dates.h"
#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace Testing {
namespace {

enum class Rank { Low, High };
// Lists the names by which JSON text may give a value; writing uses the number instead, so "High"
// comes back as 1.
DESCRIBE_ENUM(Rank, Low, High)

struct Person {
  int Id = 0;
  std::string AccessToken;
  DESCRIBE(Person, (), (Id, AccessToken))
};

// Covers the kinds of field that the mapping must handle: a base record, an optional, an enum, a
// map with number keys and a pointer to the same type. JsonNames renames Id although the base
// declares it.
struct Account : Person {
  std::optional<std::string> Name;
  Rank Standing = Rank::Low;
  float Share = 0;
  OrderedMap<int, std::vector<std::int8_t>> Tokens;
  std::shared_ptr<Account> Friend;
  DESCRIBE(Account, (Person), (Name, Standing, Share, Tokens, Friend))
  static constexpr JsonName JsonNames[]{{"Id", "userID"}};
};

TEST(Json, MapsRecordsBothWays) {
  // The input is loose on purpose: a number given as text, a name in other letter case, an unknown
  // "Other" and no "Friend". The output is strict, and it keeps the tokens in the order 9, 2 in
  // which they came.
  const auto account = FromJson<Account>(Json::Parse(
      R"({"userID":"7","accesstoken":"t","Name":"","Standing":"High","Share":0.1,"Tokens":{"9":[1],"2":[]},"Other":1})"));

  EXPECT_EQ(
      ToJson(account).Dump(),
      R"({"userID":7,"AccessToken":"t","Name":"","Standing":1,"Share":0.1,"Tokens":{"9":[1],"2":[]},"Friend":null})");
}

TEST(Json, RefusesWhatDoesNotFit) {
  // In turn: no JSON at all, a list in place of a record, a fraction and an overflow for an int,
  // 300 for an int8 that ends at 127, an unknown enum name, and nesting so deep that reading it by
  // unbounded recursion could exhaust the stack.
  for (const std::string& text : {std::string("<html>"), std::string("[]"), std::string(R"({"userID":1.5})"),
                                  std::string(R"({"userID":1e999})"), std::string(R"({"Tokens":{"1":[300]}})"),
                                  std::string(R"({"Standing":"Middling"})"), std::string(100'000, '[')}) {
    EXPECT_THROW(FromJson<Account>(Json::Parse(text)), JsonError) << text.substr(0, 40);
  }
  // Brackets in a text are letters, not nesting.
  EXPECT_EQ(FromJson<Account>(Json::Parse(R"({"Name":")" + std::string(1'000, '[') + R"(\""})")).Name,
            std::string(1'000, '[') + '"');
}

// A reply of a few MiB may be one long list of records. Reading four times as many takes about four times as long,
// not sixteen: the best of three runs each, so that a busy machine does not decide.
TEST(Json, ReadsALongListInATimeThatGrowsWithItsLength) {
  // The text has no spaces, just as Dump writes it, so that the sizes before and after can be
  // compared.
  const auto list = [](int records) {
    std::string text = R"({"friends":[)";
    for (int record = 0; record < records; ++record) {
      text +=
          fmt::format(R"({}{{"userId":{},"userName":"Name{}","gameLevel":3}})", record == 0 ? "" : ",", record, record);
    }
    return text + "]}";
  };
  const auto fastest = [](const std::string& text) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(Json::Parse(text).Dump().size(), text.size());
      best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return std::chrono::duration<double>(best).count();
  };

  const double fewer = fastest(list(5'000));
  const double more = fastest(list(20'000));

  // Growth in step with the length gives a factor of about 4 and quadratic growth about 16; the
  // limit of 8 leaves room for noise and still tells them apart.
  EXPECT_LT(more, 8 * fewer) << fewer << " s for 5,000 records, " << more << " s for 20,000";
}

TEST(Text, ConvertsBetweenUtf8AndUtf16) {
  EXPECT_EQ(ToUtf16("aß€😀"), u"aß€😀");
  EXPECT_EQ(FromUtf16(u"aß€😀"), "aß€😀");
  // Each broken sequence becomes one replacement character, not one for each byte: an overlong
  // form of two bytes, then a three-byte character that lacks its last byte. The z after them
  // survives.
  EXPECT_EQ(ToUtf16("\xC0\xAF\xE2\x82z"), u"\uFFFD\uFFFDz");
  // The first half of a surrogate pair without its second half is replaced, and the letter after
  // it is not swallowed.
  EXPECT_EQ(FromUtf16(std::u16string{0xD83D, u'z'}), "\uFFFDz");
}

TEST(Text, ShortensWithoutCuttingACharacter) {
  EXPECT_EQ(Shortened("short", 5), "short");
  EXPECT_EQ(Shortened("longer", 4), "long... (2 more bytes)");
  // "ü" is two bytes: a cut between them keeps the whole character out.
  EXPECT_EQ(Shortened("abü", 3), "ab... (2 more bytes)");
}

TEST(Text, ParsesWholeNumbersOnly) {
  EXPECT_EQ(TryParse<int>(" +12 "), 12);
  EXPECT_EQ(TryParse<double>("-1.5"), -1.5);
  // The last text is one more than the largest 32-bit int.
  for (const char* text : {"", "12x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(TryParse<int>(text)) << text;
}

TEST(Text, EscapesForUrls) {
  EXPECT_EQ(PercentEncode("a b+ü/~"), "a%20b%2B%C3%BC%2F~");
  // A plus sign decodes to a space, while a percent sign without two hex digits after it stays as
  // it is.
  EXPECT_EQ(PercentDecode("a+b%2B%zz%4"), "a b+%zz%4");
}

TEST(Text, FormatsAndParsesTimes) {
  const auto time = ParseUtc("2024-05-07T15:45:02.045+02:00");
  ASSERT_TRUE(time);
  // The offset is taken off: 15:45 at +02:00 is 13:45 in UTC. Single pattern letters print no
  // leading zero, and quoted letters are copied.
  EXPECT_EQ(FormatUtc(*time, "yyyy-M-dd'd'HH:mm:ss.fff"), "2024-5-07d13:45:02.045");
  EXPECT_EQ(FormatSpan(25h + 3min + 9s, R"(d\d hh\:%m\:ss)"), "1d 01:3:09");
  for (const char* text : {"2024-02-30", "2024-05-07T25:00:00", "9999-01-01", "2024-05-07 x"})
    EXPECT_FALSE(ParseUtc(text)) << text;
}

// A time left comes from the server, which may send any count of seconds.
TEST(Text, HoldsASpanWithinWhatItsCountersShow) {
  // The limit is the largest 64-bit count of milliseconds, 9223372036854775807, which is
  // 106751991167 days and 07:12:55.807. The first case lies just below it and is shown exactly;
  // larger ones stop there, infinity included. The sign is dropped, so -90.25 s shows as 1 min
  // 30.25 s, and a NaN shows as zero.
  constexpr std::string_view pattern = R"(d\d hh\:mm\:ss\.fff)";
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const std::pair<Seconds, std::string_view> cases[] = {
      {Seconds(9.2e15), "106481481481d 11:33:20.000"},
      {Seconds(1e300), "106751991167d 07:12:55.807"},
      {Seconds(infinity), "106751991167d 07:12:55.807"},
      {Seconds(-infinity), "106751991167d 07:12:55.807"},
      {Seconds(-1e19), "106751991167d 07:12:55.807"},
      {Seconds(-90.25), "0d 00:01:30.250"},
      {Seconds(std::numeric_limits<double>::quiet_NaN()), "0d 00:00:00.000"},
  };
  for (const auto& [span, shown] : cases) EXPECT_EQ(FormatSpan(span, pattern), shown) << span.count();
}

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(ToHex(Crypto::HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(Crypto::ToBase64(AsBytes("foob")), "Zm9vYg==");
  EXPECT_EQ(Crypto::FromBase64("Zm9vYmE="), ToBytes("fooba"));
}

TEST(Gzip, UnpacksOnlyWholeStreamsWithinTheLimit) {
  const Bytes data(100'000, 'x');
  const Bytes packed = Gzip::Compress(data);
  // The two bytes that mark a gzip stream, then 8 for the deflate method.
  EXPECT_EQ(ToHex(ByteView(packed).first(3)), "1f8b08");
  EXPECT_EQ(Gzip::Decompress(packed), data);
  // The limit counts unpacked bytes: one less than the data needs gives no result, not a shortened
  // one.
  EXPECT_FALSE(Gzip::Decompress(packed, data.size() - 1));
  // The missing byte belongs to the trailer with checksum and length, so the stream is refused
  // although all its data is there.
  EXPECT_FALSE(Gzip::Decompress(ByteView(packed).first(packed.size() - 1)));
}

TEST(Gzip, UnpacksIntoPlaceOnlyWhatFillsItExactly) {
  Bytes data(100'000);
  // Squares modulo 251 vary the bytes, unlike the run of a single letter in the test above.
  for (std::size_t at = 0; at < data.size(); ++at) data[at] = static_cast<std::uint8_t>(at * at % 251);
  const Bytes packed = Gzip::Compress(data, Gzip::Packing::Quick);
  EXPECT_EQ(Gzip::Decompress(packed), data);
  // The views do not own their bytes; data and packed must outlive the loop.
  struct Case {
    std::string_view what;
    ByteView packed;
    std::size_t room;
    bool fills;
  };
  for (const auto& [what, input, room, fills] : {
           Case{"exactly", packed, data.size(), true},
           Case{"too little room", packed, data.size() - 1, false},
           Case{"room left over", packed, data.size() + 1, false},
           Case{"cut short", ByteView(packed).first(packed.size() - 1), data.size(), false},
           Case{"not packed", ByteView(data), data.size(), false},
       }) {
    Bytes into(room);
    EXPECT_EQ(Gzip::DecompressInto(input, into), fills) << what;
    // Only a full success says anything about the content, so a refused call may leave the buffer
    // in any state.
    if (fills) EXPECT_EQ(into, data) << what;
  }
}

TEST(Paths, AnAddressCannotLeaveItsSection) {
  EXPECT_EQ(Paths::OfAddress("sprites", "Icons/coin.png", ".svg"), Paths::Content() / "sprites/Icons/coin.svg");
  // Joined to the section, this would climb out of it into the content folder.
  EXPECT_FALSE(Paths::OfAddress("sprites", "Icons/../../x", ".svg"));
  // Joining an absolute path with the / operator replaces everything before it, so such an address
  // has to be refused rather than appended.
  EXPECT_FALSE(Paths::OfAddress("sprites", "/etc/x", ".svg"));
}

TEST(CompiledTemplates, AreKeptApartForEachVersionOfTheTemplatesAndTheProgram) {
  const DataFolder data;
  const Path templates = data / "content/templates", program = data / "program";
  Files::Write(templates / "Scenes/Hub.qml", "Item {}");
  Files::Write(templates / "Kit/Button.qml", "Item { property int size }");
  Files::Write(program, "1");
  // Captures by reference and reads the files anew at each call, so each call answers for their
  // present state.
  const auto prepare = [&] { return CompiledTemplates::Prepare({templates, program}); };

  const Path first = prepare();
  EXPECT_EQ(first.parent_path(), data / "compiled");
  EXPECT_EQ(prepare(), first);
  // A file placed in the result must not count as a change, or each start would throw away what
  // the last one compiled.
  Files::Write(first / "Hub.qmlc", "compiled");
  EXPECT_EQ(prepare(), first);
  EXPECT_TRUE(Files::Exists(first / "Hub.qmlc"));

  // A type that a template uses changes: the templates that were compiled against it are not used again.
  Files::Write(templates / "Kit/Button.qml", "Item { property real size }");
  const Path second = prepare();
  EXPECT_NE(second, first);
  EXPECT_FALSE(Files::Exists(first));
  // Takes the path before and after one change. The calls below build on each other: the template
  // removed by the second is the one the first added.
  const auto changed = [&](const char* what, auto change) {
    const Path before = prepare();
    change();
    EXPECT_NE(prepare(), before) << what;
  };
  changed("a new template", [&] { Files::Write(templates / "Kit/Card.qml", "Item {}"); });
  changed("a template removed", [&] { Files::Delete(templates / "Kit/Card.qml"); });
  changed("the program", [&] { Files::Write(program, "2"); });
  changed("a template touched", [&] {
    // The content stays the same, so the time of writing counts too. A full hour ahead makes it
    // differ however coarsely the file system keeps times.
    std::filesystem::last_write_time(templates / "Scenes/Hub.qml", std::filesystem::file_time_type::clock::now() + 1h);
  });
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
  const DataFolder data;
  Files::Write(data / "save", "old");
  // The write goes through a temporary copy of this process's own, which a folder of that name blocks.
  std::filesystem::create_directory(data / ("save.tmp" + std::to_string(getpid())));
  EXPECT_THROW(Files::Write(data / "save", "new"), std::filesystem::filesystem_error);
  EXPECT_EQ(Files::Read(data / "save"), "old");
}

TEST(Preferences, OutliveTheRunAndSurviveADamagedFile) {
  const DataFolder first;
  Preferences::SetInt("Launches", 3);
  {
    const DataFolder second;
    Files::Write(second / "preferences.json", R"({"Launches":)");
    // The file breaks off after the colon, so the fallback is returned and the loss is logged
    // instead of thrown.
    EXPECT_EQ(Preferences::GetInt("Launches", -1), -1);
    EXPECT_TRUE(WasLogged("The stored preferences are lost"));
  }
  // Back in the first folder, as a later run would be: the 3 must now come from its file,
  // untouched by the damaged one.
  Paths::SetData(first / "");
  EXPECT_EQ(Preferences::GetInt("Launches"), 3);
  // A value stored as a number is not turned into text; the fallback is returned.
  EXPECT_EQ(Preferences::GetString("Launches", "no text"), "no text");
}

TEST(Preferences, AndTheKeyAreReadAgainAfreshInTheSameFolder) {
  const DataFolder data;
  Preferences::SetInt("Launches", 1);
  const Bytes sealed = KeyStore::Protect(AsBytes("hush"));
  // Another run of the game changed them meanwhile.
  Files::Write(data / "preferences.json", R"({"Launches":2})");
  Files::Delete(data / "store.key");
  // Both answers come from memory, although the file now says 2 and the key file is gone.
  EXPECT_EQ(Preferences::GetInt("Launches"), 1);
  EXPECT_EQ(KeyStore::Unprotect(sealed), ToBytes("hush"));

  Preferences::ReadAfresh();
  KeyStore::ReadAfresh();
  EXPECT_EQ(Preferences::GetInt("Launches"), 2);
  // With its file deleted, the old key cannot be read back, so what it sealed stays closed for
  // good.
  EXPECT_FALSE(KeyStore::Unprotect(sealed));
}

// Holds a single key in memory and ignores the path, so whichever path is asked for gets the key
// written last.
struct MemoryKeyService final : IKeyService {
  std::optional<Bytes> Read(const Path&) override { return Key; }
  bool Write(const Path&, ByteView key) override { return Key.emplace(key.begin(), key.end()), true; }
  std::optional<Bytes> Key;
};

TEST(KeyStore, ProtectsWithAPrivateFileUntilThereIsAService) {
  const DataFolder data;
  const Bytes byFile = KeyStore::Protect(AsBytes("hush"));
  EXPECT_FALSE(Contains(ToText(byFile), "hush"));
  EXPECT_EQ(std::filesystem::status(data / "store.key").permissions(), std::filesystem::perms(0600));

  KeyStore::UseService(std::make_shared<MemoryKeyService>());
  Bytes byService = KeyStore::Protect(AsBytes("hush"));
  // What was sealed under the file's key still opens after the switch to a service, so existing
  // data is not lost.
  EXPECT_EQ(KeyStore::Unprotect(byFile), ToBytes("hush"));
  EXPECT_EQ(KeyStore::Unprotect(byService), ToBytes("hush"));
  Bytes damaged = byService;
  // One flipped bit is enough: the whole text is refused rather than opened with a wrong letter.
  damaged[15] ^= 1;
  EXPECT_FALSE(KeyStore::Unprotect(damaged));

  KeyStore::UseService(nullptr);
  // The service's key left with the service, and the key from the file does not open what it
  // sealed.
  EXPECT_FALSE(KeyStore::Unprotect(byService));
}

}  // namespace
}  // namespace Testing
