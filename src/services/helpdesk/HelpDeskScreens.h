#pragma once

// The help desk's conversation and questions, as its stand-in shows them over every scene.

#include <string>

#include "engine/views/ComponentView.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/input/Input.h"
#include "platform/outside/HelpDesk.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"

namespace Plumtide::Services::Helpshift {

/// One message, on the player's side or on support's.
class HelpDeskLineView final : public Engine::Components::UI::ComponentView<Platform::HelpDeskLine> {
 private:
  void OnModelApplied(const Platform::HelpDeskLine& line) override;

  Wired<Label> _body{this, "body"};
  WiredAnimator _animator{this, "animator", {.Parameters = {"fromPlayer"}}};
};

class HelpDeskConversationView final : public Component {
 public:
  /// Until the player closes it. The desk outlives the screen.
  Task<bool> Converse(Platform::LocalHelpDesk& desk);

 private:
  void ShowLines(const Platform::LocalHelpDesk& desk);
  void Send(Platform::LocalHelpDesk& desk);

  Wired<Node> _lines{this, "lines"};
  Wired<ScrollView> _scroll{this, "scroll"};
  Wired<InputField> _message{this, "message"};
  Wired<Button> _send{this, "send"};
  Wired<Button> _close{this, "close"};
  Wired<Label> _empty{this, "empty"};
  Input::BackKeyTaker _backKey;
  std::size_t _shown = 0;
};

/// The questions of the config asset "HelpDesk/Faq", each of which unfolds its answer.
class HelpDeskFaqView final : public Component {
 public:
  Task<> Show(std::optional<std::string> sectionId, std::optional<std::string> faqId);

 private:
  Wired<Node> _entries{this, "entries"};
  Wired<Button> _close{this, "close"};
  Input::BackKeyTaker _backKey;
};

/// One question of the config asset, by the keys of its texts.
struct FaqEntry {
  DESCRIBE(FaqEntry, (), (Id, Question, Answer))
  std::string Id;
  std::string Question;
  std::string Answer;
};

class HelpDeskFaqEntryView final : public Engine::Components::UI::ComponentView<FaqEntry> {
 public:
  void SetUnfolded(bool unfolded);

 private:
  void OnModelApplied(const FaqEntry& entry) override;

  Wired<Label> _question{this, "question"};
  Wired<Label> _answer{this, "answer"};
  WiredAnimator _animator{this, "animator", {.Parameters = {"unfolded"}}};
};

class HelpDeskScreens final : public Object, public Platform::IHelpDeskScreens {
 public:
  DESCRIBE_BASES(HelpDeskScreens, IHelpDeskScreens)

  Task<> ShowConversation(Ref<Platform::LocalHelpDesk> desk) override;
  Task<> ShowFaqs(std::optional<std::string> sectionId, std::optional<std::string> faqId) override;
};

}  // namespace Plumtide::Services::Helpshift
