/*
 * Puts the differences between app stores behind one interface. RateUsAdapter does the shared work
 * of filling in and opening links, while its subclasses supply the identifier, the link template
 * and the answer whether there is a native form. A factory with one alias per store has the
 * container create the adapter, so the code that uses it names no store.
 */
#pragma once

// What rating the game and sending feedback mean in each app store.

#include <string>

#include "framework/core/url/UrlHelper.h"
#include "platform/container/Container.h"
#include "platform/outside/ReviewManager.h"
#include "ui/rateus/RateUsSettings.h"

namespace CV::Framework::RateUs {

class IRateUsAdapter {
 public:
  virtual ~IRateUsAdapter() = default;

  // When this is false, RateUsManager opens the store page instead, even if the native form was
  // asked for.
  virtual bool IsNativeRateUsPopupAvailable() const = 0;
  virtual void ShowNativeRateUsPopup() = 0;
  virtual void OpenStore() = 0;
  /// Opens the mail program, unless the server has named no address.
  virtual void SendFeedback(const std::string& subject, const std::string& text) = 0;
};

class RateUsAdapter : public Object, public IRateUsAdapter {
 public:
  static constexpr std::string_view MailUrlTemplate = "mailto:{0}?subject={1}&body={2}";

  void ShowNativeRateUsPopup() override {}
  void OpenStore() override;
  void SendFeedback(const std::string& subject, const std::string& text) override;

 protected:
  virtual std::string AppIdentifier() const = 0;
  /// With `{0}` for the identifier.
  virtual std::string_view GetRateUsLink() const = 0;
  // Both the store page and the feedback mail go through here, so an override changes both.
  virtual void OpenUrl(const std::string& url) { _urlHelper->OpenUrl(url); }

 private:
  // Optional: without this config SendFeedback returns before it builds a link.
  InjectOptional<RateUsConfig> _rateUsConfig;
  Inject<Url::IUrlHelper> _urlHelper;
};

// Google Play and Amazon share this link and identifier; Google Play adds the native form.
class AndroidRateUsAdapter : public RateUsAdapter {
 public:
  static constexpr std::string_view RateUsLink = "market://details?id={0}";

  bool IsNativeRateUsPopupAvailable() const override { return false; }

 protected:
  std::string AppIdentifier() const override;
  std::string_view GetRateUsLink() const override { return RateUsLink; }
};

class GooglePlayRateUsAdapter final : public AndroidRateUsAdapter {
 public:
  bool IsNativeRateUsPopupAvailable() const override { return true; }
  // The task is not awaited, so the caller learns nothing of the outcome, and errors reach only
  // the log.
  void ShowNativeRateUsPopup() override { RunReviewFlow(); }

 private:
  Task<> RunReviewFlow();

  Inject<IReviewManager> _reviewManager;
};

class AmazonRateUsAdapter final : public AndroidRateUsAdapter {};

class UwpRateUsAdapter final : public RateUsAdapter {
 public:
  static constexpr std::string_view RateUsLink = "ms-windows-store://pdp/?ProductId={0}";

  explicit UwpRateUsAdapter(std::string appIdentifier = {}) : _appIdentifier(std::move(appIdentifier)) {}

  bool IsNativeRateUsPopupAvailable() const override { return true; }

 private:
  std::string AppIdentifier() const override { return _appIdentifier; }
  std::string_view GetRateUsLink() const override { return RateUsLink; }

  std::string _appIdentifier;
};

class IRateUsAdapterFactory {
 public:
  virtual ~IRateUsAdapterFactory() = default;
  virtual std::shared_ptr<IRateUsAdapter> GetAdapter() = 0;
};

// TAdapter must derive from IRateUsAdapter, since GetAdapter hands it out as one.
template <class TAdapter>
class RateUsAdapterFactory final : public Object, public IRateUsAdapterFactory {
 public:
  DESCRIBE_BASES(RateUsAdapterFactory, IRateUsAdapterFactory)

  std::shared_ptr<IRateUsAdapter> GetAdapter() override { return _container->Create<TAdapter>(); }

 private:
  Inject<Container> _container;
};

using GooglePlayRateUsAdapterFactory = RateUsAdapterFactory<GooglePlayRateUsAdapter>;
using AmazonRateUsAdapterFactory = RateUsAdapterFactory<AmazonRateUsAdapter>;
using UwpRateUsAdapterFactory = RateUsAdapterFactory<UwpRateUsAdapter>;

}  // namespace CV::Framework::RateUs
