#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/container/Inject.h"
#include "platform/core/Bytes.h"
#include "platform/core/Time.h"
#include "platform/reflection/Describe.h"
#include "platform/tasks/Task.h"

namespace Platform {

class IConsentPrompt;

struct FacebookToken {
  std::string TokenString;
  UtcTime ExpirationTime;
  std::vector<std::string> Permissions;
  std::string UserId;
  std::optional<UtcTime> LastRefresh;
};

/// A token, or why there is none.
struct FacebookAnswer {
  std::optional<FacebookToken> Token;
  std::string Error;
  bool Cancelled = false;
};

struct GraphResult {
  /// Empty on success.
  std::string Error;
  /// JSON, or a picture.
  Bytes Body;
};

/// Facebook's login service. It keeps its user logged in from one run to the next.
class IFacebookService {
 public:
  virtual ~IFacebookService() = default;
  virtual std::string AppId() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual Task<> Init() = 0;
  /// Nothing while nobody is logged in, and before Init.
  virtual std::optional<FacebookToken> CurrentAccessToken() const = 0;
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
  virtual Task<FacebookAnswer> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
  virtual void LogOut() = 0;
  /// The login that there is already; the user is not asked.
  virtual Task<FacebookAnswer> RetrieveLoginStatus() = 0;
  virtual Task<GraphResult> QueryGraph(std::string path) = 0;
};

/// Stands in for it, with one user who is asked for their consent. It contacts nobody.
class LocalFacebookService final : public Object, public IFacebookService {
 public:
  DESCRIBE_BASES(LocalFacebookService, IFacebookService)

  std::string AppId() const override { return "local"; }
  bool IsInitialized() const override { return _initialized; }
  Task<> Init() override;
  std::optional<FacebookToken> CurrentAccessToken() const override;
  Task<FacebookAnswer> LogInWithReadPermissions(std::vector<std::string> permissions) override;
  void LogOut() override;
  Task<FacebookAnswer> RetrieveLoginStatus() override;
  /// Knows only the user's picture, which is a silhouette.
  Task<GraphResult> QueryGraph(std::string path) override;

  /// Off, it can neither be initialised nor log anybody in.
  bool Reachable = true;

 private:
  Inject<IConsentPrompt> _prompt;
  bool _initialized = false;
};

}  // namespace Platform
