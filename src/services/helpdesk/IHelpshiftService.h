#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CV::Framework::Helpshift {

/// The help desk: its conversation and questions, and who the player is to it.
class IHelpshiftService {
 public:
  virtual ~IHelpshiftService() = default;
  virtual void ShowConversation(std::optional<std::string> configName) = 0;
  virtual void ShowFAQs(std::optional<std::string> faqConfigName) = 0;
  virtual void ClearAnonymousUserOnLogin(bool shouldClear) = 0;
  virtual void Login(std::int64_t userId, std::optional<std::string> userName, std::optional<std::string> email,
                     bool shouldClearAnonymousUser) = 0;
  virtual void Logout() = 0;
  virtual void LeaveBreadCrumb(const std::string& breadCrumb) = 0;
  virtual void ClearBreadCrumbs() = 0;
  virtual void SetLanguage(const std::string& locale) = 0;
};

}  // namespace CV::Framework::Helpshift
