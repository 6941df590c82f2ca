#include <map>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/storage/Files.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

enum class Damage { Emptied, Halved, Garbled };

struct DataFolderDamage : Journey {
  ~DataFolderDamage() override { SetWritable(true); }

  /// What the game keeps, by its place in the data folder. The server's own folder is not the game's.
  std::map<Path, std::string> Stored() const {
    std::map<Path, std::string> stored;
    for (const auto& entry : fs::recursive_directory_iterator(Paths::Data())) {
      const Path relative = fs::relative(entry.path(), Paths::Data());
      if (entry.is_regular_file() && *relative.begin() != "server") stored[relative] = Files::Read(entry.path());
    }
    return stored;
  }

  void Restore(const std::map<Path, std::string>& stored) const {
    for (const auto& [file, _] : Stored()) Files::Delete(Paths::Data() / file);
    for (const auto& [file, content] : stored) Files::Write(Paths::Data() / file, content);
  }

  static void Harm(const Path& file, std::string content, Damage damage) {
    switch (damage) {
      case Damage::Emptied:
        content.clear();
        break;
      case Damage::Halved:
        content.resize(content.size() / 2);
        break;
      case Damage::Garbled:
        for (std::size_t i = content.size() / 3; i < content.size(); i += 7)
          content[i] = static_cast<char>(~content[i]);
        break;
    }
    Files::Write(Paths::Data() / file, content);
  }

  /// Neither the folder nor what lies in it can be changed, apart from the server's folder. The owner of the files
  /// could still change them, so they are made immutable when the test runs as root.
  void SetWritable(bool writable) const {
    if (!_isLocked && writable) return;
    _isLocked = !writable;
    std::vector<Path> places{Paths::Data()};
    for (const auto& [file, _] : Stored()) places.push_back(Paths::Data() / file);
    for (const auto& entry : fs::recursive_directory_iterator(Paths::Data())) {
      if (entry.is_directory() && *fs::relative(entry.path(), Paths::Data()).begin() != "server") {
        places.push_back(entry.path());
      }
    }
    for (const Path& place : places) {
      if (geteuid() == 0) {
        const int descriptor = open(place.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        ioctl(descriptor, FS_IOC_GETFLAGS, &flags);
        flags = writable ? flags & ~FS_IMMUTABLE_FL : flags | FS_IMMUTABLE_FL;
        if (ioctl(descriptor, FS_IOC_SETFLAGS, &flags) != 0 && !writable) ADD_FAILURE() << "Cannot lock " << place;
        close(descriptor);
      } else {
        const auto mode =
            fs::is_directory(place) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
        fs::permissions(place, writable ? mode : mode & ~fs::perms::owner_write);
      }
    }
  }

  /// Waits for a screen on which the player can go on: the clubhouse, or the sign-in for one whose saved sign-in
  /// is gone.
  void ReachAWorkingScreen() {
    Launch();
    if (!StepUntil([&] { return State() == AppState::Clubhouse || player.Sees("loginMain"); })) {
      throw std::runtime_error(fmt::format("The game is stuck in {}", State()));
    }
    if (State() == AppState::Login) {
      StepFor(500ms);
      player.Tap("loginMain/signIn");
      player.WaitFor("loginCV");
      StepFor(500ms);
      EXPECT_TRUE(player.Sees("loginHolder/back"));
      return;
    }
    WaitUntilOnline();
    player.WaitUntilGone("sceneCover");
    player.WaitFor("clubhouseHud/play");
  }

  /// What cannot be saved is said as it fails.
  static void AllowFailedSaves() {
    AllowError("Operation not permitted");
    AllowError("Save file");
  }

  mutable bool _isLocked = false;
};

/// What the game says when each file it keeps is damaged, or nothing when losing it loses nothing.
std::optional<std::string> LossOf(const Path& file) {
  const std::string name = file.filename();
  if (name == "preferences.json") return "The stored preferences are lost";
  // Without its key, the saved sign-in cannot be read.
  if (name == "store.key") return "The stored CV.Framework.Login.Domain.WebInfo is lost";
  if (name.starts_with("CV.")) return fmt::format("The stored {} is lost", name);
  if (name == "HelpDeskIdentityKey") return "The help desk's identity key is lost";
  if (*file.begin() == "Logs" || *file.begin() == "CacheFolder") return std::nullopt;
  ADD_FAILURE() << "Nobody said what a damaged " << file << " loses";
  return std::nullopt;
}

TEST_F(DataFolderDamage, EachDamagedFileIsLoggedAndTheGameStillStarts) {
  Journey::Arrive();
  Quit();
  const auto stored = Stored();
  ASSERT_TRUE(stored.contains("preferences.json"));

  for (const auto& [file, content] : stored) {
    for (const Damage damage : {Damage::Emptied, Damage::Halved, Damage::Garbled}) {
      if (content.empty() && damage != Damage::Garbled) continue;
      SCOPED_TRACE(testing::Message() << file << " " << fmt::underlying(damage));
      Restore(stored);
      Harm(file, content, damage);
      const auto loss = LossOf(file);
      const int before = loss ? CountLogged(*loss) : 0;
      ReachAWorkingScreen();
      // A damaged log or cache loses nothing, and garbled preferences may still read as some.
      if (loss && !(file == "preferences.json" && damage == Damage::Garbled)) EXPECT_GT(CountLogged(*loss), before);
      Quit();
    }
  }
}

TEST_F(DataFolderDamage, AReturningPlayerPlaysOnFromAFolderThatCannotBeWritten) {
  Journey::Arrive();
  const int guest = UserId();
  Quit();
  SetWritable(false);
  AllowFailedSaves();
  ReachAWorkingScreen();
  EXPECT_EQ(UserId(), guest);
  EXPECT_TRUE(WasLogged("Operation not permitted"));
}

TEST_F(DataFolderDamage, ANewPlayerPlaysFromAFolderThatCannotBeWritten) {
  SetWritable(false);
  AllowFailedSaves();
  ReachAWorkingScreen();
  EXPECT_TRUE(WasLogged("Save file CV.Framework.Login.Domain.WebInfoerror"));
}

}  // namespace
}  // namespace Testing
