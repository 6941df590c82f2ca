/*
 * Exercises the persistence service with real files in a data folder. The fixture builds the
 * service through a container, and each test saves a described type, then inspects, damages or
 * blocks the file named by the type's StoredName. A load that cannot succeed must come back empty
 * with a line in the log, never as an exception, and a failed save must not cost the object stored
 * before.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/core/persistence/PersistenceDataService.h"
#include "platform/container/Container.h"
#include "platform/crypto/Gzip.h"
#include "platform/storage/Files.h"
#include "support/DataFolder.h"
#include "support/LogWatch.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;
using CV::Framework::Core::PersistenceData::IPersistenceDataService;

namespace Testing {
namespace {

using namespace Platform;
using namespace CV::Framework::Core;

struct Purchase {
  DESCRIBE(Purchase, (), (Product, Count))
  static constexpr std::string_view StoredName = "Test.Shop+Purchase";
  std::optional<std::string> Product;
  int Count = 0;
};

struct Login {
  DESCRIBE(Login, (), (Password))
  static constexpr std::string_view StoredName = "Test.Login";
  // Selects the encrypted form of the file; Purchase lacks the flag and is stored as plain gzip
  // over JSON.
  static constexpr bool StoredEncrypted = true;
  std::string Password;
};

struct PersistenceTest : testing::Test {
  PersistenceTest() {
    DefaultPersistenceDataInstaller::InstallBindings(*Services);
    Store = Services->Resolve<IPersistenceDataService>();
  }

  // Declared before PurchaseFile, whose path is built from it, and destroyed after the service
  // that writes into it.
  DataFolder Data;
  Path PurchaseFile = Data / Purchase::StoredName;
  std::shared_ptr<Container> Services = Make<Container>();
  std::shared_ptr<IPersistenceDataService> Store;
};

TEST_F(PersistenceTest, KeepsTheLatestObjectUntilItIsCleared) {
  Store->Clear<Purchase>();
  EXPECT_FALSE(Store->TryLoad<Purchase>());

  Store->Save(Purchase{"coins", 1});
  Store->Save(Purchase{std::nullopt, 2});
  EXPECT_EQ(Store->TryLoad<Purchase>().value().Product, std::nullopt);
  EXPECT_EQ(Store->TryLoad<Purchase>().value().Count, 2);

  Store->Clear<Purchase>();
  EXPECT_FALSE(Files::Exists(PurchaseFile));
}

TEST_F(PersistenceTest, SecretsCannotBeReadWithoutTheKey) {
  Store->Save(Login{"hunter2"});
  const std::string stored = Files::Read(Data / Login::StoredName);

  EXPECT_FALSE(Gzip::Decompress(AsBytes(stored)));
  EXPECT_THAT(stored, testing::Not(testing::HasSubstr("hunter2")));
  EXPECT_EQ(Store->TryLoad<Login>().value().Password, "hunter2");

  // Dropping one byte shifts all the rest, so decryption fails; the load must report that instead
  // of returning a garbled password.
  Files::Write(Data / Login::StoredName, stored.substr(1));
  EXPECT_FALSE(Store->TryLoad<Login>());
  EXPECT_TRUE(WasLogged(fmt::format("The stored {} is lost: The stored data cannot be decrypted", Login::StoredName)));
}

TEST_F(PersistenceTest, AFailedSaveLeavesTheStoredObject) {
  Store->Save(Purchase{"coins", 1});
  // A directory takes the name of the temporary file, suffix and process id included, so the save
  // fails before it can touch the stored file.
  std::filesystem::create_directory(Path(PurchaseFile) += ".tmp" + std::to_string(getpid()));
  ExpectError("Save file Test.Shop+Purchaseerror");
  ExpectError("Cannot access");

  Store->Save(Purchase{"gems", 2});

  EXPECT_EQ(Store->TryLoad<Purchase>().value().Product, "coins");
}

TEST_F(PersistenceTest, ADamagedOrUnreadableFileIsLoggedAndCountsAsNone) {
  Store->Save(Purchase{"coins", 1});
  const std::string whole = Files::Read(PurchaseFile);
  // Sound gzip and sound JSON, but Count is an array, so only the conversion to the type can fail.
  const std::string otherType = ToText(Gzip::Compress(AsBytes(R"({"Product":"x","Count":[]})")));

  for (const std::string& content : {std::string(), std::string("garbage"), whole.substr(0, 20), otherType}) {
    Files::Write(PurchaseFile, content);
    EXPECT_FALSE(Store->TryLoad<Purchase>());
  }
  Files::Delete(PurchaseFile);
  // The path now exists but cannot be read as a file, which is a different failure from a missing
  // file.
  std::filesystem::create_directory(PurchaseFile);
  EXPECT_FALSE(Store->TryLoad<Purchase>());

  // Four damaged contents and the directory each log one loss.
  EXPECT_EQ(CountLogged(fmt::format("The stored {} is lost: ", Purchase::StoredName)), 5);
}

}  // namespace
}  // namespace Testing
