#pragma once

#include "framework/core/signals/SignalBus.h"
#include "ui/rateus/RateUsAdapters.h"
#include "ui/rateus/RateUsSignals.h"
#include "ui/rateus/RateUsUserConfigs.h"

namespace CV::Framework::Packages::RateUs::Runtime::Source::Strategies {

class IFeedbackEmailSubjectStrategy {
 public:
  virtual ~IFeedbackEmailSubjectStrategy() = default;
  virtual std::string GetEmailSubject() const = 0;
};

}  // namespace CV::Framework::Packages::RateUs::Runtime::Source::Strategies

namespace CV::Framework::RateUs {

using Packages::RateUs::Runtime::Source::Strategies::IFeedbackEmailSubjectStrategy;

class IRateUsManager {
 public:
  virtual ~IRateUsManager() = default;

  virtual void RegisterFeedbackEmailSubjectStrategy(std::shared_ptr<IFeedbackEmailSubjectStrategy> strategy) = 0;
  /// Does nothing in a store that has no form of its own.
  virtual void ShowNativeRateUsPopup() = 0;
};

/// Acts on a rating: a pleased player is sent to the store, and any other is asked for feedback, which goes by mail.
class RateUsManager : public Object, public IRateUsManager, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(RateUsManager, IRateUsManager)

  void Initialize() override;
  void Dispose() override;
  void RegisterFeedbackEmailSubjectStrategy(std::shared_ptr<IFeedbackEmailSubjectStrategy> strategy) override;
  void ShowNativeRateUsPopup() override;

 protected:
  virtual void OnInitialized() {}
  virtual void OnDisposed() {}
  virtual std::string AddExtraMailInfo(const std::string& mailBody) { return mailBody; }

  Inject<ISignalSubscriber> SignalSubscriber;
  Scope UntilDisposed{this};

 private:
  void OnRated(const RateUsSendedSignal& rating);
  void LeadToStore(InternalPopupBehaviour behaviour);
  void OnFeedback(const FeedbackSendedSignal& feedback);

  Inject<ISignalSender> _signalSender;
  Inject<IRateUsAdapterFactory> _rateUsAdapterFactory;
  Inject<RateUsDataConfig> _rateUsDataConfig;
  Inject<RateUsPropertyUserConfig> _rateUsPropertyUserConfig;
  std::shared_ptr<IRateUsAdapter> _rateUsAdapter;
  std::shared_ptr<IFeedbackEmailSubjectStrategy> _emailSubjectStrategy;
};

}  // namespace CV::Framework::RateUs
