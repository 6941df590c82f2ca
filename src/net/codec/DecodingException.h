#pragma once

// The ways in which received bytes can fail to be a message.

#include <stdexcept>
#include <string>

namespace Nio {

struct DecodingException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The frame ends before its fields do.
struct EndOfDataException : DecodingException {
  EndOfDataException() : DecodingException("Unable to read beyond the end of the frame") {}
};

struct IllegalCollectionSizeException : DecodingException {
  explicit IllegalCollectionSizeException(int count) : DecodingException("Size: " + std::to_string(count)) {}
};

/// A name or code that is no member of an enum without a fallback.
struct UnknownEnumMemberException : DecodingException {
  using DecodingException::DecodingException;
};

}  // namespace Nio
