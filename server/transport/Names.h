#pragma once

#include <string>
#include <string_view>

/// Players' names, read by their Unicode characters.
namespace Plumtide::Server::Names {

/// Whether it holds only letters (with the marks that go with them), decimal digits, and the few others that a name
/// may hold between them: a space, ".", "_" and "-". Invisible and direction characters and other spaces are none.
bool IsMadeOfLettersAndDigits(std::string_view name);

/// The name as a reader sees it, for telling whether two are the same: compatibility forms are composed, as a full
/// width "Ａ" reads as "A", case is folded, and characters that show nothing are dropped.
std::string AsRead(std::string_view name);

}  // namespace Plumtide::Server::Names
