/*
 * Collects what the engine logs during a test and turns surprises into test failures.
 * BeginLogWatch empties the lists and starts listening, the test announces errors with ExpectError
 * or AllowError, and EndLogWatch stops listening and compares. An error that nobody announced
 * fails the test, and so does an expected one that never came.
 */
#include "support/LogWatch.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/EngineLog.h"

namespace Testing {
namespace {

using namespace Platform;

struct Line {
  bool IsError;
  std::string Text;

  bool Contains(std::string_view text) const { return Text.find(text) != std::string::npos; }
};

// Guards `lines`, which the log listener appends to. The helpers below read it without locking, so
// their callers must hold the lock; it is not recursive.
std::mutex linesMutex;
std::vector<Line> lines;
std::vector<std::string> expected;
std::vector<std::string> allowed;
Scope listening;

void FailOnUnannouncedErrors() {
  for (const Line& line : lines) {
    // A text matches anywhere in a line, and one allowed text covers any number of errors.
    const bool announced = std::ranges::any_of(allowed, [&](const std::string& text) { return line.Contains(text); });
    if (line.IsError && !announced) ADD_FAILURE() << "Unexpected error: " << line.Text;
  }
}

void CheckErrors() {
  FailOnUnannouncedErrors();
  for (const std::string& text : expected) {
    const bool seen = std::ranges::any_of(lines, [&](const Line& line) { return line.IsError && line.Contains(text); });
    if (!seen) ADD_FAILURE() << "No error was logged with: " << text;
  }
}

void PrintLatestLines() {
  constexpr std::size_t shown = 60;
  constexpr std::size_t width = 300;
  // Taking the smaller count keeps the unsigned subtraction from wrapping: 100 lines start at
  // index 40, 10 lines at 0.
  for (std::size_t i = lines.size() - std::min(lines.size(), shown); i < lines.size(); ++i) {
    std::cerr << "  log: " << lines[i].Text.substr(0, width) << '\n';
  }
}

}  // namespace

void ExpectError(std::string text) {
  // Also allowed, or the expected error would itself be reported as unannounced.
  expected.push_back(text);
  AllowError(std::move(text));
}

void AllowError(std::string text) { allowed.push_back(std::move(text)); }

int CountLogged(std::string_view text) {
  const std::scoped_lock lock(linesMutex);
  return static_cast<int>(std::ranges::count_if(lines, [&](const Line& line) { return line.Contains(text); }));
}

void CheckLogSoFar() {
  const std::scoped_lock lock(linesMutex);
  FailOnUnannouncedErrors();
  // Lines already checked are not reported twice, but they also no longer count for CountLogged or
  // for expected errors.
  lines.clear();
}

void BeginLogWatch() {
  lines.clear();
  expected.clear();
  allowed.clear();
  listening.Renew();
  EngineLog::SetConsoleEnabled(std::getenv("PLUMTIDE_TEST_LOG") != nullptr);
  EngineLog::Listen({listening, [](LogSeverity severity, std::string_view text) {
                       const std::scoped_lock lock(linesMutex);
                       lines.push_back({severity >= LogSeverity::Error, std::string(text)});
                     }});
}

void EndLogWatch() {
  listening.End();
  const std::scoped_lock lock(linesMutex);
  CheckErrors();
  // Runs after CheckErrors, so failures that it has just added also print the log.
  if (testing::Test::HasFailure()) PrintLatestLines();
}

}  // namespace Testing
