#pragma once

#include <string>
#include <string_view>

/// Players' names, read by their Unicode characters.
namespace Plumtide::Server::Names {

/// Whether it holds only letters (with the marks that go with them), decimal digits, and the few others that a name
/// may hold between them: a space, ".", "_" and "-". Invisible and direction characters and other spaces are none, and
/// neither are the characters that show nothing although they count as letters or marks, such as the Hangul fillers,
/// the combining grapheme joiner and the variation selectors.
bool IsMadeOfLettersAndDigits(std::string_view name);

/// The name as a reader sees it, for telling whether two are the same: compatibility forms are composed, as a full
/// width "Ａ" reads as "A", case is folded, and characters that show nothing are dropped.
std::string AsRead(std::string_view name);

/// What the name reads like, whatever the script of its letters: two names with one skeleton could be taken for each
/// other, as "Ilvara" for "Ilvаra" with a Cyrillic "а" or for "IIvara". Unicode's confusable skeleton of the name
/// without the characters that show nothing, with its case folded.
std::string Skeleton(std::string_view name);

}  // namespace Plumtide::Server::Names
