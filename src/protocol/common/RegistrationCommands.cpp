/*
 * Keeps a user's new password out of the text form of CSetUserData.
 */
#include "protocol/common/RegistrationCommands.h"

namespace Nio {

void CSetUserData::toStringImpl(std::string& text) {
  // Works on a copy, because masking in place would destroy the password that is still to be sent.
  CSetUserData masked = *this;
  String* password = masked.fields ? Find(*masked.fields, Field::password) : nullptr;
  // An unset password stays as it is, so the text still shows whether one was given.
  if (password != nullptr && *password) *password = "***";
  // The qualified call skips virtual dispatch; a plain call would enter this override again
  // without end.
  masked.Msg::toStringImpl(text);
}

}  // namespace Nio
