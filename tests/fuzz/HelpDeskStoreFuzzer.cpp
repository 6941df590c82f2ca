// Gives the help desk's stand-in the files that it keeps in the data folder, of the fuzzer's making: the key store's
// key, the protected identity key and the preferences with the conversation's id. Whatever they hold, reading them
// must neither crash nor throw; the key that it gives must be the one that it gives again, so that the tokens that
// the game made with it still pass; and the conversation's id must be fit for the address of the server's route.

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "platform/core/EngineLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/outside/HelpDesk.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Preferences.h"

namespace {

using namespace Platform;

constexpr std::array Files{"store.key", "HelpDeskIdentityKey", "preferences.json"};

struct Folder {
  Folder() {
    EngineLog::SetConsoleEnabled(std::getenv("PLUMTIDE_FUZZ_LOG") != nullptr);
    const Path memory = std::filesystem::exists("/dev/shm") ? Path("/dev/shm") : std::filesystem::temp_directory_path();
    // Of this process alone, so that fuzzers that run side by side keep their files apart.
    Paths::SetData(memory / fmt::format("plumtide-help-desk-store-fuzzer-{}", getpid()));
    std::filesystem::create_directories(Paths::Data());
  }
  ~Folder() { std::filesystem::remove_all(Paths::Data()); }

  /// The input is the three files, in that order, each after a byte with its length; one that the input does not
  /// reach is missing.
  static void Store(ByteView input) {
    for (const char* name : Files) {
      const Path file = Paths::Data() / name;
      if (input.empty()) {
        std::filesystem::remove(file);
        continue;
      }
      const std::size_t length = std::min<std::size_t>(input.front(), input.size() - 1);
      Platform::Files::Write(file, ToText(input.subspan(1, length)));
      input = input.subspan(1 + length);
    }
    KeyStore::ReadAfresh();
    Preferences::ReadAfresh();
  }
};

bool FitsARoute(const std::string& id) {
  return !id.empty() && std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0 || c == '-'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folder folder;
  Folder::Store({data, size});

  const std::string key = HelpDeskIdentityKey();
  const std::string conversation = HelpDeskConversationId();
  if (!FitsARoute(conversation)) std::abort();
  // As the next start reads them.
  KeyStore::ReadAfresh();
  Preferences::ReadAfresh();
  if (HelpDeskIdentityKey() != key || HelpDeskConversationId() != conversation) std::abort();

  LocalHelpDesk desk;
  bool refused = false;
  desk.SetEventsListener({.AuthenticationFailed = {Lifetime::Forever(), [&](HelpDeskAuthFailure) { refused = true; }}});
  const std::string token = Crypto::ToBase64(Crypto::HmacSha256(AsBytes(key), AsBytes(std::string("7"))));
  desk.Login({{"userId", "7"}, {"userAuthToken", token}});
  if (refused) std::abort();
  return 0;
}
