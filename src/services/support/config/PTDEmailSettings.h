/*
 * Gives the support service the game's fixed texts, with one object serving as both the subject
 * strategy and the language strategy.
 */
#pragma once

#include "platform/reflection/Describe.h"
#include "services/support/ISupportService.h"

namespace Plumtide::Services::Support {

/// The game's subject of a support mail.
class PTDEmailSettings final : public CV::Framework::Support::Strategies::IEmailSubjectStrategy,
                               public CV::Framework::Support::Strategies::IEmailParamsStrategy {
 public:
  DESCRIBE_BASES(PTDEmailSettings, IEmailSubjectStrategy, IEmailParamsStrategy)

  std::string GetEmailSubject() const override { return "Plumtide bingo support letter"; }
  // The service puts this into the report's description, where an empty text equals having no
  // strategy.
  std::string GetRequestConsoleSubject() const override { return ""; }
  std::string GetLanguage() const override { return ""; }
};

}  // namespace Plumtide::Services::Support
