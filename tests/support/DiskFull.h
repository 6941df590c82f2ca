#pragma once

#include <csignal>
#include <cstdint>

#include <sys/resource.h>

namespace Testing {

/// While it stands, files that the process writes may grow no further than `room` bytes, as on a disk that is full.
class DiskFull {
 public:
  explicit DiskFull(std::uint64_t room = 16 * 1024) {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Past the limit a write fails rather than ending the process.
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = _before;
    full.rlim_cur = room;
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

}  // namespace Testing
