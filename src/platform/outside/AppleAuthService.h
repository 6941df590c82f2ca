/*
 * Declares a login as an exchange: options go in, and one outcome comes back through a callback.
 * The callback runs during Update and not inside the login call, so a caller must be ready to wait
 * for it. In the local service both logins share one queue of prepared outcomes.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/container/Inject.h"
#include "platform/core/Bytes.h"
#include "platform/core/Callback.h"
#include "platform/reflection/Describe.h"
#include "platform/tasks/Task.h"

namespace Platform {

class IConsentPrompt;

enum class AppleCredentialKind { AppleIdCredential, PasswordCredential };
DESCRIBE_ENUM(AppleCredentialKind, AppleIdCredential, PasswordCredential)

struct AppleCredential {
  AppleCredentialKind Kind = AppleCredentialKind::AppleIdCredential;
  std::string User;
  // The email and the full name are set only if the login's options ask for them.
  std::optional<std::string> Email;
  std::optional<std::string> FullName;
  Bytes IdentityToken;
  // The local service leaves this empty.
  Bytes AuthorizationCode;
};

struct AppleError {
  DESCRIBE(AppleError, (), (Code, LocalizedDescription))
  int Code = 0;
  std::string LocalizedDescription;
};

// Prepare fills exactly one of the two, so a look at Error is enough to tell success from failure.
struct AppleAuthOutcome {
  std::optional<AppleCredential> Credential;
  std::optional<AppleError> Error;
};

// A quick login passes the defaults, so its credential has neither email nor name.
struct AppleLoginOptions {
  bool IncludeEmail = false;
  bool IncludeFullName = false;
};

/// The client of Sign in with Apple.
class IAppleAuthService {
 public:
  using Answer = Callback<void(const AppleAuthOutcome&)>;

  virtual ~IAppleAuthService() = default;
  virtual bool IsCurrentPlatformSupported() const = 0;
  virtual void QuickLogin(Answer answer) = 0;
  virtual void LoginWithAppleId(AppleLoginOptions options, Answer answer) = 0;
  /// Delivers the answers that are ready.
  virtual void Update() = 0;
};

/// Stands in for it, with one user who is asked for their consent once. It contacts nobody.
class LocalAppleAuthService final : public Object, public IAppleAuthService {
 public:
  DESCRIBE_BASES(LocalAppleAuthService, IAppleAuthService)

  bool IsCurrentPlatformSupported() const override { return true; }
  void QuickLogin(Answer answer) override;
  // The task is dropped here, so the outcome reaches the caller through the answer alone.
  void LoginWithAppleId(AppleLoginOptions options, Answer answer) override { AskUser(options, std::move(answer)); }
  void Update() override;

  /// Off, every login fails.
  bool Reachable = true;

 private:
  Task<> AskUser(AppleLoginOptions options, Answer answer);
  void Prepare(Answer answer, bool isAuthorized, AppleLoginOptions options);

  // Used by AskUser only; a quick login never opens it.
  Inject<IConsentPrompt> _prompt;
  // Outcomes that wait for the next Update, in the order in which they were prepared.
  std::vector<std::pair<Answer, AppleAuthOutcome>> _ready;
};

}  // namespace Platform
