/*
 * Wires the rate-us windows into a scene's container. PtdRateUsMapper ties each window's presenter
 * to the factory method that builds its view, and the popup manager later opens the rating window
 * by its presenter type. InstallBindings sets up these objects, while RegisterRateUsViews
 * registers the view classes separately, without a container.
 */
#include "game/rateus/PtdRateUsInstaller.h"

#include "game/rateus/PtdRateUsManager.h"
#include "platform/scene/ViewTypes.h"
#include "ui/rateus/QuestionnairePopup.h"
#include "ui/rateus/RateUsPopUpFactory.h"
#include "ui/rateus/RateUsPopupManager.h"

using CV::Framework::Packages::RateUs::Runtime::Source::Strategies::IFeedbackEmailSubjectStrategy;

namespace Plumtide::Scenes::Generic::RateUsPopUp {
namespace {

using namespace CV::Framework::RateUs;
using Scenes::Onboarding::QuestionnairePopupPresenter;
using Scenes::Onboarding::QuestionnairePopupView;

// Adds no behaviour, but its type is the key of the rating window: the mapper registers this class
// and PtdRateUsPopupManager opens this class. The two must name the same type.
class PtdRateUsPopUpPresenter final : public RateUsPopUpController {};

class PtdRateUsPopupManager final : public RateUsPopupManager {
 public:
  DESCRIBE_BASES(PtdRateUsPopupManager, RateUsPopupManager)

 private:
  void OpenRateUsWindow(WindowParameters parameters) override {
    WindowManager->Open<PtdRateUsPopUpPresenter>(std::move(parameters));
  }
};

class PtdRateUsPopUpFactory final : public RateUsPopUpFactory {
 public:
  DESCRIBE_BASES(PtdRateUsPopUpFactory, RateUsPopUpFactory)

 private:
  // The base class declares these two paths as virtual methods, so the game only says where its
  // views lie. The questionnaire belongs to this factory alone and brings its own path and create
  // method.
  std::string RateUsPopUpPath() const override { return "CommonUI/RateUs/RateUsPopUp"; }
  std::string FeedbackPopUpPath() const override { return "CommonUI/RateUs/FeedbackPopUp"; }

 public:
  static constexpr const char* QuestionnairePopUpPath = "CommonUI/RateUs/QuestionnairePopUp";

  Task<Ref<QuestionnairePopupView>> CreateQuestionnairePopup(Ref<Node> parent) {
    return CreateView<QuestionnairePopupView>(QuestionnairePopUpPath, parent);
  }
};

/// The rate-us windows, and the new player's questionnaire, which the results of the second game open.
class PtdRateUsMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    // The first two create methods come from the base factory, the third exists only in
    // PtdRateUsPopUpFactory. That is why the injected factory has the derived type.
    _windowRegistration->Register<PtdRateUsPopUpPresenter>(_factory.Get(), &RateUsPopUpFactory::CreateRateUsPopUp);
    _windowRegistration->Register<FeedbackController>(_factory.Get(), &RateUsPopUpFactory::CreateFeedbackPopUp);
    _windowRegistration->Register<QuestionnairePopupPresenter>(_factory.Get(),
                                                               &PtdRateUsPopUpFactory::CreateQuestionnairePopup);
  }

 private:
  Inject<PtdRateUsPopUpFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

class PtdFeedbackEmailSubjectStrategy final : public IFeedbackEmailSubjectStrategy {
 public:
  DESCRIBE_BASES(PtdFeedbackEmailSubjectStrategy, IFeedbackEmailSubjectStrategy)

  std::string GetEmailSubject() const override { return "Feedback to the game"; }
};

}  // namespace

void PtdRateUsInstaller::InstallBindings(Container& container) {
  container.Bind<PtdRateUsPopUpFactory>().NonLazy();
  container.Bind<PtdRateUsMapper>().NonLazy();
  container.Bind<PtdRateUsManager>().NonLazy();
  container.Bind<PtdRateUsPopupManager>().NonLazy();
  // PtdRateUsManager injects the interface, not this class, so the binding has to offer the
  // interface.
  container.Bind<PtdFeedbackEmailSubjectStrategy>().Only<IFeedbackEmailSubjectStrategy>().NonLazy();
  container.Bind<GooglePlayRateUsAdapterFactory>().NonLazy();
}

void RegisterRateUsViews() {
  ViewTypes::Register<FeedbackView, RateUsPopUpView, RateUsStar, RateUsStarsGroup, QuestionnairePopupView>();
}

}  // namespace Plumtide::Scenes::Generic::RateUsPopUp
