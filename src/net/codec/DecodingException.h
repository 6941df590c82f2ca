#pragma once

// The ways in which received bytes can fail to be a message, and the one way in which a message can fail to be bytes.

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

/// A number outside the range that its field declares.
struct OutOfRangeException : DecodingException {
  using DecodingException::DecodingException;
};

/// A name or code that is no member of an enum without a fallback.
struct UnknownEnumMemberException : DecodingException {
  using DecodingException::DecodingException;
};

/// A message that holds a number its field cannot carry. It is not sent, and nothing of it is written.
struct EncodingException : std::logic_error {
  using std::logic_error::logic_error;
};

}  // namespace Nio
