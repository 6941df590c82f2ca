#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "server/core/Store.h"
#include "support/DataFolder.h"

using namespace Plumtide::Server;

namespace {

/// Files that the process writes may grow no further than a few KiB while it stands, as on a disk that is full.
class DiskFull {
 public:
  DiskFull() {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Past the limit a write fails rather than ending the process.
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = _before;
    full.rlim_cur = 16 * 1024;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;
  ~DiskFull() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }

 private:
  rlimit _before{};
  void (*_signal)(int) = nullptr;
};

}  // namespace

TEST(Store, WorkThatTheDiskCannotTakeIsUndoneAndSaysWhyAndTheNextIsSaved) {
  const Testing::DataFolder folder;
  int id = 0;
  {
    Store store(folder / "accounts.sqlite");
    store.Transact([&] { id = store.Create().Id; });
    store.Transact([&] { store.Edit(id).Name = "Ilvara"; });

    try {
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
