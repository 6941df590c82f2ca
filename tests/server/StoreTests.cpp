/*
 * Checks that a change which the disk cannot hold is undone and reported as a failed write, and
 * that the next change is saved, which a second store opened on the same file confirms.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/core/Store.h"
#include "support/DataFolder.h"
#include "support/DiskFull.h"

using namespace Plumtide::Server;

using Testing::DiskFull;

TEST(Store, WorkThatTheDiskCannotTakeIsUndoneAndSaysWhyAndTheNextIsSaved) {
  const Testing::DataFolder folder;
  int id = 0;
  {
    Store store(folder / "accounts.sqlite");
    store.Transact([&] { id = store.Create().Id; });
    store.Transact([&] { store.Edit(id).Name = "Ilvara"; });

    try {
      // Declared inside the try, so it is destroyed before the handler and the later transaction
      // run.
      const DiskFull full;
      store.Transact([&] { store.Edit(id).Name = std::string(256 * 1024, 'x'); });
      ADD_FAILURE() << "a record larger than the disk was saved";
    } catch (const std::exception& error) {
      // What went wrong is the write, not what was done to undo it.
      EXPECT_THAT(error.what(),
                  testing::AllOf(testing::HasSubstr("disk"), testing::Not(testing::HasSubstr("rollback"))));
    }
    EXPECT_EQ(store.Find(id)->Name, "Ilvara");

    store.Transact([&] { store.Edit(id).Name = "Corvane"; });
  }
  const Store reopened(folder / "accounts.sqlite");
  EXPECT_EQ(reopened.Find(id)->Name, "Corvane");
}
