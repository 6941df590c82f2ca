/*
 * Puts up the help desk's two screens, the conversation and the list of questions. Each is
 * instantiated from a template under the project scene's root, awaited until its close button is
 * raised, and then destroyed. The conversation first shows the lines that the desk already holds
 * and then adds to them at each change the desk reports, while the questions are built once from a
 * config asset, filtered by the ids asked for. Both views end through the same helper, which also
 * claims the back key.
 */
#include "services/helpdesk/HelpDeskScreens.h"

#include "platform/assets/Template.h"
#include "platform/json/ConfigAsset.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Waits.h"

namespace Plumtide::Services::Helpshift {
namespace {

struct FaqSection {
  DESCRIBE(FaqSection, (), (Id, Entries))
  std::string Id;
  std::vector<FaqEntry> Entries;
};

struct FaqConfig {
  DESCRIBE(FaqConfig, (), (Sections))
  std::vector<FaqSection> Sections;
};

/// Until the close button is tapped. The screen stands over every window, so it answers the back key before them, as
/// that button.
Task<bool> Closed(Object& owner, Button& close, Input::BackKeyTaker& backKey) {
  // The handler keeps a copy of the completion source, since this local is gone once the function
  // returns its task. A second tap before the screen is destroyed changes nothing, as TrySetResult
  // ignores a task that is already done.
  const TaskCompletionSource<bool> tapped;
  close.Clicked.Subscribe(&owner, [tapped] { tapped.TrySetResult(true); });
  backKey = {&owner, [&close] {
               close.Clicked.Raise();
               return true;
             }};
  Input::TakeBackKey(backKey);
  return tapped.GetTask();
}

/// Whether a message says anything: one of spaces and line breaks alone sends nothing.
bool SaysAnything(const std::string& text) { return text.find_first_not_of(" \t\n") != std::string::npos; }

}  // namespace

void HelpDeskLineView::OnModelApplied(const Platform::HelpDeskLine& line) {
  // Texts that people wrote are never read as markup.
  _body->SetText(line.Body);
  _animator->SetBool("fromPlayer", line.FromPlayer);
}

Task<bool> HelpDeskConversationView::Converse(Platform::LocalHelpDesk& desk) {
  ShowLines(desk);
  // Subscribed after the first fill; both go through ShowLines, whose counter keeps a line from
  // being added twice.
  desk.ConversationChanged.Subscribe(this, [this, &desk] { ShowLines(desk); });
  // Send stands grey while the message says nothing, as a tap would then send nothing.
  const auto followMessage = [this](const std::string& text) { _send->SetInteractable(SaysAnything(text)); };
  // Run once by hand, so that the button also fits the text that the field holds before anything
  // is typed.
  followMessage(_message->Text());
  _message->ValueChanged.Subscribe(this, followMessage);
  _send->Clicked.Subscribe(this, [this, &desk] { Send(desk); });
  _message->Submitted.Subscribe(this, [this, &desk] { Send(desk); });
  return Closed(*this, *_close, _backKey);
}

// Reached from the button and from the field's own submit. The latter does not pass through the
// greyed button, so the text is tested again here. It is written as typed: " hi " keeps its
// spaces.
void HelpDeskConversationView::Send(Platform::LocalHelpDesk& desk) {
  const std::string text = _message->Text();
  if (!SaysAnything(text)) return;
  _message->SetText("");
  desk.Write(text);
}

void HelpDeskConversationView::ShowLines(const Platform::LocalHelpDesk& desk) {
  const auto& lines = desk.Conversation();
  _empty->GetNode().SetActive(lines.empty());
  // The counter outlives the call, so only new lines are instantiated: with 3 shown and 5 in the
  // conversation, indexes 3 and 4 are added. This relies on the conversation growing at its end,
  // as lines already shown are not applied again.
  for (; _shown < lines.size(); ++_shown) {
    const Ref<Node> line = Template::Load("HelpDesk/HelpDeskLine").Instantiate(_lines.Get());
    line->GetComponent<HelpDeskLineView>()->ApplyModel(lines[_shown]);
  }
  _scroll->SetNormalizedPosition({0, 0});
}

void HelpDeskFaqEntryView::OnModelApplied(const FaqEntry& entry) {
  _question->SetTextKey(entry.Question);
  _answer->SetTextKey(entry.Answer);
}

void HelpDeskFaqEntryView::SetUnfolded(bool unfolded) { _animator->SetBool("unfolded", unfolded); }

// An id that is not given filters nothing. With a question id alone, every section is searched for
// it; with both, the entry must match within that section.
Task<> HelpDeskFaqView::Show(std::optional<std::string> sectionId, std::optional<std::string> faqId) {
  const auto config = LoadConfigAsset<FaqConfig>("HelpDesk/Faq");
  // Without the asset the loop runs over an empty list, and the screen still opens and waits to be
  // closed.
  for (const FaqSection& section : config ? config->Sections : std::vector<FaqSection>()) {
    if (sectionId && section.Id != *sectionId) continue;
    for (const FaqEntry& entry : section.Entries) {
      if (faqId && entry.Id != *faqId) continue;
      const Ref<Node> shown = Template::Load("HelpDesk/HelpDeskFaqEntry").Instantiate(_entries.Get());
      const Ref<HelpDeskFaqEntryView> view = shown->GetComponent<HelpDeskFaqEntryView>();
      view->ApplyModel(entry);
      // A question that was asked for by id opens with its answer showing; in a longer list they
      // start folded.
      view->SetUnfolded(faqId.has_value());
    }
  }
  co_await Closed(*this, *_close, _backKey);
}

Task<> HelpDeskScreens::ShowConversation(Ref<Platform::LocalHelpDesk> desk) {
  const Ref<Node> screen = Template::Load("HelpDesk/HelpDeskConversation").Instantiate(Scene::Project()->Root());
  co_await screen->GetComponent<HelpDeskConversationView>()->Converse(*desk);
  // The wait can span many frames in which the node may have gone by other means, so it is tested
  // before it is destroyed.
  if (screen) screen->Destroy();
}

Task<> HelpDeskScreens::ShowFaqs(std::optional<std::string> sectionId, std::optional<std::string> faqId) {
  const Ref<Node> screen = Template::Load("HelpDesk/HelpDeskFaqs").Instantiate(Scene::Project()->Root());
  co_await screen->GetComponent<HelpDeskFaqView>()->Show(std::move(sectionId), std::move(faqId));
  if (screen) screen->Destroy();
}

}  // namespace Plumtide::Services::Helpshift
