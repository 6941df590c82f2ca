#pragma once

// Every test's log is watched: an error line that the test has not announced fails it. A failed test prints its
// log, and so does any test when PLUMTIDE_TEST_LOG is set.

#include <string>
#include <string_view>

namespace Testing {

/// The test must log an error or exception that contains `text`, before or after this call.
void ExpectError(std::string text);
/// The test may log such errors.
void AllowError(std::string text);

/// How many lines of any severity so far contain `text`.
int CountLogged(std::string_view text);
inline bool WasLogged(std::string_view text) { return CountLogged(text) > 0; }

/// Checks the lines so far for errors that the test has not announced, and lets go of them: for a test that runs so
/// long that its log would fill the memory. An error that the test expects must then come later.
void CheckLogSoFar();

/// For main().
void BeginLogWatch();
void EndLogWatch();

}  // namespace Testing
