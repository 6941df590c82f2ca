// A player who taps whatever button is there, at random, from a seed that a failure prints and PLUMTIDE_SEED sets.
// PLUMTIDE_TAPPING_MINUTES lengthens the stretch of stepped time for a long run. Each minute of it prints the resident
// memory, with the state, the number of nodes and what the allocator has handed out; at its end it prints the hourly
// growth over the samples taken in the clubhouse once it had settled (see Memory), which bench/run reads, and what it
// reached: the game's states and its windows, and how often the missions' re-roll and the questionnaire were among
// them.
//
// Besides the buttons, it taps what lies on the map, such as a district's lock or a building of the town, while no
// pop-up covers the map, and the cells of its cards in a round. It types into the fields it taps, mostly what the form
// asks for, and follows the link of the mail that asks it to verify its address. It likes what it has not tapped yet: a
// button weighs less each time it is tapped, so that an hour does not go by in the few buttons that are always there,
// and an empty field weighs as a new one. The rows of a list are tapped as one button, and what lies on the map as no
// more than the buttons over it, so that the rare button beside them gets its turn: the close beside the inventory's
// slots, the HUD's missions (and so their re-roll) beside the clubhouse's fifty things. It seldom leaves a round before
// its end, nor the lobby's countdown to one, which the results and what comes with them (the newcomer's questionnaire)
// need. Now and then it holds a piece of furniture, as a player who looks for build mode does, drags, which pans the
// map and scrolls the lists, or only watches, as the lobby's countdown asks. The file dialog for a picture of its own
// covers the game and takes every tap, so it cancels that, by the dialog's "Cancel" or by a tap beside it: a file that
// it chose would be one of the disk of the machine that runs it.
//
// Who plays follows from the seed (its line says who): a new guest who has played a round since the tutorial; a
// veteran, with levels and a friendship to claim, mail, the offers of a player of two days and the coins that the
// town's first district asks for; a new guest whom the server offers no registration bonus, who signs up with the plain
// form; and a veteran whose Market is built.

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUMTIDE_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define PLUMTIDE_ADDRESS_SANITIZER 1
#endif
#ifdef PLUMTIDE_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

#include "clubhouse/world/ClubItemView.h"
#include "framework/core/windows/IWindowManager.h"
#include "game/round/cards/CardCellView.h"
#include "platform/host/Screen.h"
#include "platform/host/Stage.h"
#include "platform/network/Http.h"
#include "platform/reflection/TypeName.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "platform/widgets/FilePicker.h"
#include "platform/widgets/InputField.h"
#include "platform/world/Collider.h"
#include "server/accounts/Registration.h"
#include "server/clubhouse/Clubhouse.h"
#include "server/core/Account.h"
#include "server/core/Settings.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Products.h"
#include "social/friends/IFriendServiceModel.h"
#include "support/journey/Journey.h"
#include "support/road/Road.h"
#include "tutorial/IFtueService.h"
#include "tutorial/onboarding/Questionnaire.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;

namespace Testing {
namespace {

/// A screen without a button that works for this long is a dead end.
constexpr Seconds DeadEnd = 60s;
/// A window that stays in front of all the taps for this long is one that the player cannot leave.
constexpr Seconds Trap = 10min;
/// A memory sample waits for so many gestures since the clubhouse came: the first ones after it has loaded make what
/// its stay then keeps, some 9 MB.
constexpr int GesturesBeforeASample = 10;
/// Of a hundred gestures, so many hold a piece of furniture, so many drag and so many watch; the others tap.
constexpr int HoldsInAHundred = 4;
constexpr int DragsInAHundred = 5;
constexpr int WatchesInAHundred = 3;
/// Of a hundred gestures while the pop-up that asks for the address to be verified is in front, so many follow the
/// mail's link, as the player who reads that mail does.
constexpr int MailReadsInAHundred = 20;
/// Of a hundred fields that the tapper types into, so many get something that no form asks for.
constexpr int OddTextsInAHundred = 15;
/// The buttons that end the player's stay (signing out, deleting the account) or a round before its end weigh this much
/// of what the others beside them weigh on the average: a player taps them seldom, and what the later screens need goes
/// with the account, or with the round (its results, and what they bring).
constexpr double WayOutsShare = 0.1;
/// The town's first district.
constexpr int Market = 101;

/// Who plays, by the seed.
enum class Kind { NewGuest, Veteran, GuestWithoutBonus, VeteranInTown };
DESCRIBE_ENUM(Kind, NewGuest, Veteran, GuestWithoutBonus, VeteranInTown)
constexpr std::uint32_t Kinds = 4;
constexpr std::array<const char*, Kinds> KindNames{"a new guest", "a veteran",
                                                   "a new guest whom the server offers no registration bonus",
                                                   "a veteran whose Market is built"};

const char* Minutes() { return std::getenv("PLUMTIDE_TAPPING_MINUTES"); }

/// CI's bounded run plays each kind of player for this long.
Seconds Stretch() { return Minutes() != nullptr ? Seconds(std::stod(Minutes()) * 60) : Seconds(60); }

/// A seed that PLUMTIDE_SEED gives, or a long run's, decides who plays; CI's bounded run plays each kind of player
/// with a seed of that kind.
bool SeedDecides() { return std::getenv("PLUMTIDE_SEED") != nullptr || Minutes() != nullptr; }

/// The names of the item and its named ancestors, as a path for the player.
std::string PathOf(const Ref<Node>& node) {
  std::string path = node->Name();
  for (Ref<Node> parent = node->Parent(); parent; parent = parent->Parent()) {
    if (!parent->Name().empty()) path = parent->Name() + "/" + path;
  }
  return path;
}

/// The buttons that are alike: the path without its numbers, so that the rows of a list, the slots of the inventory or
/// the cells of a card are one family, whichever of them is tapped.
std::string FamilyOf(const std::string& path) {
  std::string family;
  for (const char c : path) {
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (!digit)
      family += c;
    else if (family.empty() || family.back() != '#')
      family += '#';
  }
  return family;
}

/// The nearest name at or above the node: a field's, whose text box has none of its own.
std::string NameOf(const Ref<Node>& node) {
  for (Ref<Node> named = node; named; named = named->Parent()) {
    if (!named->Name().empty()) return named->Name();
  }
  return "";
}

/// Whether the button ends the player's stay, or a round (or the lobby's countdown to it) before its end.
bool IsAWayOut(const Ref<Node>& button) {
  const std::string name = NameOf(button);
  if (name == "logout" || name == "deleteAccount") return true;
  const std::string path = PathOf(button);
  return path.ends_with("settingsMenu/lobby") || path.ends_with("settingsMenu/clubhouse") ||
         path.ends_with("lobby/back");
}

/// What the program holds of what it asked the allocator for, without the pages that the allocator keeps free. The
/// address sanitizer has an allocator of its own, which the C library's figures do not see.
double AllocatedMegabytes() {
#ifdef PLUMTIDE_ADDRESS_SANITIZER
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024 * 1024);
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
#endif
}

/// The slope of the straight line that fits the figures, by their minutes, best.
double SlopeOf(const std::vector<double>& minutes, const std::vector<double>& figures) {
  const auto n = static_cast<double>(figures.size());
  double meanX = 0;
  double meanY = 0;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    meanX += minutes[i] / n;
    meanY += figures[i] / n;
  }
  double covariance = 0;
  double variance = 0;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    covariance += (minutes[i] - meanX) * (figures[i] - meanY);
    variance += (minutes[i] - meanX) * (minutes[i] - meanX);
  }
  return variance > 0 ? covariance / variance : 0;
}

/// The memory at settled points, and the hourly growth that fits them.
///
/// A sample taken wherever a minute ends measures where the game happens to be as much as how it grows: a window in
/// front holds memory of its own (the friend list some 15 MB, all of which goes when it closes), the lobby and a round
/// some 60 MB less than the clubhouse, and a clubhouse that has just loaded often some 9 MB less than after its
/// first gestures. So once a minute has ended, the next sample waits until the clubhouse
/// has settled (see Settling) and no file dialog is open. The free pages go back first, so that the resident figure
/// counts what is held. The hourly figure is the slope of the straight line that fits all those samples, by the stepped
/// time they were taken at. The first minute gives none: the renderer's first frame and whatever the first screens
/// load come within it, and a game played for an hour has long left those behind.
struct Memory {
  /// Takes a sample now, at the given minute of stepped time.
  void Measure(double minute) {
    malloc_trim(0);
    minutes.push_back(minute);
    resident.push_back(ResidentMegabytes());
    allocated.push_back(AllocatedMegabytes());
  }

  std::string Growth() const {
    if (minutes.size() < 2) return "";
    return fmt::format(
        "tapper growth from minute {:.0f} to minute {:.0f}: {:.1f} MB allocated ({:.1f} MB an hour), {:.1f} MB "
        "resident ({:.1f} MB an hour), over {} settled samples\n",
        minutes.front(), minutes.back(), allocated.back() - allocated.front(), SlopeOf(minutes, allocated) * 60,
        resident.back() - resident.front(), SlopeOf(minutes, resident) * 60, minutes.size());
  }

  std::vector<double> minutes;
  std::vector<double> resident;
  std::vector<double> allocated;
};

/// What the tapper has reached: each state of the game (and build mode), and each window by the class of its
/// controller.
class Reached {
 public:
  /// Once a step: the state, the window in front, and the window managers of the scenes that have come since.
  void Look() {
    states.insert(std::string(EnumName(InGame::State())));
    // Build mode is a state of the clubhouse's screen, with its menu.
    if (Player().Sees("swapMenu")) states.insert("Clubhouse in build mode");
    std::erase_if(_watched, [](const Ref<Scene>& scene) { return !scene; });
    for (const Ref<Scene>& scene : Scene::All()) {
      if (std::ranges::find(_watched, scene) != _watched.end() || scene->GetContainer() == nullptr) continue;
      const auto windowManager = scene->GetContainer()->TryResolve<CV::IWindowManager>();
      if (!windowManager) continue;
      _watched.push_back(scene);
      windowManager->WindowOpenedEvent.Subscribe(_watching, [this](const Ref<IWindowController>& window) {
        if (window) ++windows[TypeNameOf(*window.Get())];
      });
    }
    // A scene's first window may open while the scene loads, before it is watched.
    if (const std::string front = Front(); !front.empty()) windows.try_emplace(front, 1);
  }

  /// The class of the window in front in the active scene, or "".
  static std::string Front() {
    Container* container = Scene::Active()->GetContainer();
    const auto windowManager = container != nullptr ? container->TryResolve<CV::IWindowManager>() : nullptr;
    const Ref<IWindowController> window = windowManager ? windowManager->GetActiveWindow() : nullptr;
    return window ? TypeNameOf(*window.Get()) : "";
  }

  std::string Report() const {
    std::vector<std::string> opened;
    for (const auto& [window, times] : windows) opened.push_back(fmt::format("{} {}", window, times));
    const auto times = [this](const std::string& window) {
      const auto opened = windows.find(window);
      return opened == windows.end() ? 0 : opened->second;
    };
    return fmt::format("tapper reached {} states: {}\n", states.size(), fmt::join(states, ", ")) +
           fmt::format("tapper reached {} windows (times opened): {}\n", windows.size(), fmt::join(opened, ", ")) +
           fmt::format("tapper reached the missions' re-roll {} times, the questionnaire {} times\n",
                       times("PTDGiveUpPopupController"), times("QuestionnairePopupPresenter"));
  }

  std::set<std::string> states;
  std::map<std::string, int> windows;

 private:
  std::vector<Ref<Scene>> _watched;
  Scope _watching;
};

/// Whether the clubhouse has settled, for a memory sample: it is the active scene, no other scene comes or goes, only
/// its HUD is in front, and the player has made some gestures in it since it came.
class Settling {
 public:
  /// After each gesture.
  void Gestured() { ++_gestures; }

  bool Settled() {
    const Ref<Scene> active = Scene::Active();
    const std::size_t scenes = Scene::All().size();
    if (active != _scene || scenes != _scenes) _gestures = 0;
    _scene = active;
    _scenes = scenes;
    return active->Name() == "Clubhouse" && _gestures >= GesturesBeforeASample &&
           Reached::Front().ends_with("ClubhouseHudPresenter");
  }

 private:
  Ref<Scene> _scene;
  std::size_t _scenes = 0;
  int _gestures = 0;
};

/// Some of the targets on the screen, and their weights in all.
struct Group {
  std::vector<std::size_t> Members;
  double Sum = 0;
  double Count = 0;
};

/// Those of the targets that are what the test asks for, and the others.
template <class Test>
std::pair<Group, Group> Split(const std::vector<Ref<Node>>& targets, const std::vector<double>& weights, Test is) {
  std::pair<Group, Group> split;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    Group& group = is(targets[i]) ? split.first : split.second;
    group.Members.push_back(i);
    group.Sum += weights[i];
    ++group.Count;
  }
  return split;
}

struct RandomTapper : Journey, testing::WithParamInterface<Kind> {
  /// A family of buttons whose members have been tapped n times in all weighs 1 / (n + 1)², shared by those of it on
  /// the screen: a long list takes no more of the taps than a single button, and the few buttons beside it get their
  /// turn. An empty field weighs as a new button of its own. A way out weighs a tenth of the others on the average
  /// (above), and what lies on the map, all of it together, no more than the buttons over it: the HUD's few (the
  /// missions, the mail, the friends) would be lost among the fifty things in sight.
  const Ref<Node>& Choose(const std::vector<Ref<Node>>& buttons) {
    std::vector<std::string> families;
    std::map<std::string, int> shown;
    for (const Ref<Node>& button : buttons) ++shown[families.emplace_back(FamilyOf(PathOf(button)))];
    std::vector<double> weights;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Ref<InputField> field = buttons[i]->GetComponent<InputField>();
      const bool empty = field && field->Text().empty();
      const auto tapped = empty ? 0.0 : static_cast<double>(familyTaps[families[i]]);
      weights.push_back(1 / ((tapped + 1) * (tapped + 1)) / (empty ? 1 : shown[families[i]]));
    }
    const auto [wayOuts, others] = Split(buttons, weights, IsAWayOut);
    if (others.Count > 0) {
      for (const std::size_t i : wayOuts.Members) weights[i] = WayOutsShare * others.Sum / others.Count;
    }
    const auto [onTheMap, overIt] = Split(
        buttons, weights, [](const Ref<Node>& target) { return static_cast<bool>(target->GetComponent<Collider>()); });
    if (onTheMap.Sum > overIt.Sum && overIt.Sum > 0) {
      for (const std::size_t i : onTheMap.Members) weights[i] *= overIt.Sum / onTheMap.Sum;
    }
    return buttons.at(std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random));
  }

  /// What takes a tap besides the buttons, while its screen is in front: what lies on the map in sight, by its
  /// collider, and the cells of the cards in a round that may be daubed.
  static std::vector<Ref<Node>> OtherTargets() {
    const std::string front = Reached::Front();
    std::vector<Ref<Node>> targets;
    const Ref<Node> root = Node::Of(&Stage::Current().Root());
    if (front == "GameScreenPresenter") {
      for (const auto& cell :
           root->GetComponentsInChildren<Plumtide::Scenes::Game::UI::Card::CardCell::ClickableCardCellView>()) {
        if (cell->GetNode().IsActiveInHierarchy() && cell->IsInteractable()) targets.emplace_back(&cell->GetNode());
      }
    }
    if (!front.ends_with("ClubhouseHudPresenter")) return targets;
    for (const Ref<Collider>& collider : root->GetComponentsInChildren<Collider>()) {
      const Ref<Node> node = &collider->GetNode();
      if (!node->IsActiveInHierarchy() || collider->Layer() == Collider::IgnoreRaycastLayer) continue;
      if (Rect{{}, Screen::Size()}.Contains(node->ScreenRect().Center())) targets.push_back(node);
    }
    return targets;
  }

  /// The middle of a piece of furniture on the screen, if there is one.
  std::optional<Vector2> Furniture() {
    std::vector<Vector2> shown;
    for (const Ref<Plumtide::Scenes::Clubhouse::ClubItemView>& item :
         Node::Of(&Stage::Current().Root())->GetComponentsInChildren<Plumtide::Scenes::Clubhouse::ClubItemView>()) {
      const Vector2 middle = item->GetNode().ScreenRect().Center();
      if (item->GetNode().IsActiveInHierarchy() && Rect{{}, Screen::Size()}.Contains(middle)) shown.push_back(middle);
    }
    if (shown.empty()) return std::nullopt;
    return shown.at(std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(random));
  }

  Vector2 AnyPoint() {
    const Vector2 size = Screen::Size();
    return {std::uniform_real_distribution<float>(0, size.X)(random),
            std::uniform_real_distribution<float>(0, size.Y)(random)};
  }

  /// What a player types into the field of that name: mostly what the form asks for, now and then what no form does.
  std::string TextFor(std::string_view field) {
    const auto between = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
    if (between(1, 100) <= OddTextsInAHundred) {
      static const std::array<std::string, 7> odd{"",
                                                  "   ",
                                                  "Ärger über Öl & Süße",
                                                  "<b>bold</b> {0} %s",
                                                  "Robert'); DROP TABLE players;--",
                                                  "\xf0\x9f\x8e\xb2 \xe3\x83\x93\xe3\x83\xb3\xe3\x82\xb4",
                                                  std::string(90, 'w')};
      return odd.at(static_cast<std::size_t>(between(0, static_cast<int>(odd.size()) - 1)));
    }
    const std::string name = ToLower(field);
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    if (has("password")) return "tide+pools7";
    if (has("email")) return fmt::format("tapper{}.{}@example.com", seed, ++addresses);
    if (has("phone")) return " 20 7946 0000";
    if (has("day")) return std::to_string(between(1, 28));
    if (has("month")) return std::to_string(between(1, 12));
    if (has("year")) return std::to_string(between(1950, 2005));
    static const std::array<std::string, 6> names{"Nell", "Tarrant", "Agnes", "Gio", "Marlow", "Pim"};
    return fmt::format("{}{}", names.at(static_cast<std::size_t>(between(0, 5))), between(1, 999));
  }

  /// Types into the field, as a player who selects what is there most times and types over it.
  std::string TypeInto(const Ref<Node>& node, InputField& field) {
    if (std::uniform_int_distribution(1, 4)(random) > 1) field.SetText("");
    const std::string text = TextFor(NameOf(node));
    player.TypeAt(node->ScreenRect().Center(), text);
    if (std::uniform_int_distribution(1, 2)(random) == 1) player.PressEnter();
    return fmt::format("type \"{}\" into {}", text, PathOf(node));
  }

  /// The link of the newest mail that the server has sent, as the player's mail program shows it, or "".
  static std::string LinkOfLastMail() {
    const auto mails = Files::List(Paths::Data() / "server" / std::string(Plumtide::Server::Registration::FolderName));
    if (mails.empty()) return "";
    const std::string mail = Files::Read(mails.back());
    const std::size_t start = mail.find("https://");
    return start == std::string::npos ? "" : mail.substr(start, mail.find('\n', start) - start);
  }

  /// Follows the link of the newest mail, as a browser would; tells what came back.
  static std::string FollowTheMailsLink() {
    const std::string link = LinkOfLastMail();
    if (link.empty()) return "look for a mail that has not come";
    Scope scope;
    const Task<HttpResponse> call = Http::Send(scope, HttpRequest{.Address = link});
    const bool answered = StepUntil([&] { return call.IsCompleted(); }, 20s);
    return fmt::format("follow the mail's link: {}", answered ? call.Result().StatusCode : 0);
  }

  /// Taps a button, a thing on the map or a cell, types into a field, or now and then holds, drags or watches; tells
  /// what it did.
  std::string Gesture(const std::vector<Ref<Node>>& buttons) {
    if (Reached::Front() == "VerifyEmailPopupController" &&
        std::uniform_int_distribution(1, 100)(random) <= MailReadsInAHundred) {
      return FollowTheMailsLink();
    }
    const int roll = std::uniform_int_distribution(1, 100)(random);
    if (roll > 100 - WatchesInAHundred) {
      const int seconds = std::uniform_int_distribution(5, 20)(random);
      StepFor(seconds * 1s);
      return fmt::format("watch for {}s", seconds);
    }
    if (roll <= HoldsInAHundred) {
      if (const std::optional<Vector2> furniture = Furniture()) {
        player.Hold(*furniture, 1200ms);
        return fmt::format("hold at {:.0f},{:.0f}", furniture->X, furniture->Y);
      }
    } else if (roll <= HoldsInAHundred + DragsInAHundred) {
      const Vector2 from = AnyPoint();
      const Vector2 to = AnyPoint();
      player.Drag(from, to, 400ms);
      return fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.X, from.Y, to.X, to.Y);
    }
    const Ref<Node>& button = Choose(buttons);
    std::string path = PathOf(button);
    ++timesTapped[path];
    ++familyTaps[FamilyOf(path)];
    if (const Ref<InputField> field = button->GetComponent<InputField>()) return TypeInto(button, *field);
    player.TapAt(button->ScreenRect().Center());
    return path;
  }

  /// Cancels the file dialog in front, as a player who changes their mind: by its "Cancel", or by a tap beside it, in a
  /// corner of the screen.
  std::string CancelTheFileDialog() {
    std::string gesture = "cancel the file dialog";
    if (std::uniform_int_distribution(1, 2)(random) == 1 || !player.TapQtButton("Cancel")) {
      const Vector2 size = Screen::Size();
      const auto side = [&](float length) { return std::uniform_int_distribution(0, 1)(random) == 0 ? 1 : length - 1; };
      const Vector2 corner{side(size.X), side(size.Y)};
      player.TapAt(corner);
      gesture = fmt::format("tap beside the file dialog at {:.0f},{:.0f}", corner.X, corner.Y);
    }
    if (!AFileDialogIsOpen()) ++fileDialogsCancelled;
    return gesture;
  }

  static bool AFileDialogIsOpen() {
    return !Node::Of(&Stage::Current().Root())->GetComponentsInChildren<Platform::FilePicker>().empty();
  }

  /// A player of level 9 with three level-ups to claim, a townsperson's friendship a level up, three mails (two with
  /// a gift), and the age and the diamonds that the offers ask for; with the coins for the town's first district, or
  /// with the district built.
  void ArriveAsAVeteran(bool withTheMarket) {
    Arrive();
    const int id = UserId();
    const auto& townspeople = Get<Plumtide::Services::Friends::IFriendServiceModel>().Npc();
    const bool met = StepUntil([&] { return !townspeople.Keys().empty(); }, 10s);
    const std::int64_t townsperson = met ? townspeople.Keys().front() : 0;
    Quit();
    server->Change(id, [&](Plumtide::Server::Account& account) {
      account.Experience = 2200;
      account.LastClaimedLevel = 6;
      account.Balances["Coins"] += 1200;
      account.Balances["Diamonds"] += 100;
      account.CreatedAt -= 2 * 24 * 3600;
      if (met) account.Friendships[townsperson].Experience = 40;
      auto& mailbox = server->Get<Plumtide::Server::Mailbox>();
      mailbox.Send(account, {.Title = "Welcome to the clubhouse",
                             .Body = "Agnes left you a little something for the first room.",
                             .Icon = "662",
                             .Bundle = Plumtide::Server::Products::GiftBundle(1)});
      mailbox.Send(account, {.Title = "From the pier",
                             .Body = "For the next round.",
                             .Bundle = Plumtide::Server::Products::GiftBundle(2)});
      mailbox.Send(account, {.Title = "Bingo night", .Body = "Friday at the pier."});
      if (withTheMarket) server->Get<Plumtide::Server::Clubhouse>().Grant(account, Market);
    });
    Arrive();
  }

  /// A guest who has finished the tutorial on this device and played a round since: the next round's results bring
  /// the questionnaire.
  void ArriveAsANewcomer() {
    Arrive();
    const int id = UserId();
    Quit();
    Preferences::SetInt(Plumtide::Services::FTUE::LastCompletedUserIdKey, id);
    Preferences::SetInt(Plumtide::Scenes::Onboarding::QuestionnaireTriggerChecker::GamesPlayedNewUserKey, 1);
    Arrive();
  }

  /// The player that the seed asks for, in the clubhouse.
  void ArriveAs(Kind who) {
    switch (who) {
      case Kind::NewGuest:
        return ArriveAsANewcomer();
      case Kind::GuestWithoutBonus:
        server->Get<Plumtide::Server::Settings>().OfferRegistrationBonus = false;
        return Arrive();
      case Kind::Veteran:
      case Kind::VeteranInTown:
        return ArriveAsAVeteran(who == Kind::VeteranInTown);
    }
  }

  /// Drawn once for the program, so that the kinds of player, each a test of its own, agree on it and one of them
  /// plays.
  static std::uint32_t SeedOfTheRun() {
    static const std::uint32_t seed = Seed();
    return seed;
  }

  const std::uint32_t seed = SeedDecides() ? SeedOfTheRun() : Seed(Kinds, static_cast<std::uint32_t>(GetParam()));
  const Kind who = static_cast<Kind>(seed % Kinds);
  std::mt19937 random{seed};
  /// By path, and by family.
  std::map<std::string, int> timesTapped;
  std::map<std::string, int> familyTaps;
  /// The addresses typed so far, which each new one is numbered after.
  int addresses = 0;
  int fileDialogsCancelled = 0;
  Memory memory;
  /// The latest gestures, for the report of a failure.
  std::deque<std::string> taps;
  Reached reached;

  /// Also after a failure, which shows how far the run got.
  void TearDown() override {
    if (IsSkipped()) return;
    std::printf("%s", memory.Growth().c_str());
    std::printf("%s", reached.Report().c_str());
    std::printf("tapper tapped %zu different buttons and cancelled %d file dialogs\n", timesTapped.size(),
                fileDialogsCancelled);
  }
};

TEST_P(RandomTapper, PlaysWithoutACrashAnErrorOrADeadEnd) {
  if (who != GetParam()) GTEST_SKIP() << "PLUMTIDE_SEED=" << seed << " plays " << KindNames.at(seed % Kinds);
  const Seconds stretch = Stretch();
  const char* as = KindNames.at(seed % Kinds);
  SCOPED_TRACE(fmt::format("PLUMTIDE_SEED={} over {}s of stepped time, as {}", seed, stretch.count(), as));
  // Also for what the log check finds once the test has ended, outside the trace.
  std::printf("PLUMTIDE_SEED=%u, as %s\n", seed, as);
  const auto trail = [&] { return fmt::format("after {}", fmt::join(taps, ", ")); };
  ArriveAs(who);
  // The renderer's first frame, which the game draws at its start, and a journey only for a screenshot.
  Screen::Capture();
  // The store's own dialog may be cancelled or declined, which the store reports as a failed purchase.
  AllowError("OnPurchaseFailed");
  // This device has one Facebook profile, which a later guest cannot link once an earlier one has.
  AllowError("That profile is linked to another account.");
  // A sign-in with a name or a password that the tapper made up is refused, and so is a new account with a name or an
  // address that the server does not take; the login logs each refusal as an error.
  for (const char* refusal :
       {"The name or the password is wrong.", "A name has", "A name is made of letters and digits.",
        "A name needs a letter.", "Username already exists", "That is no e-mail address.",
        "That e-mail address is in use.", "A password has at least"}) {
    AllowError(refusal);
  }

  Seconds idle{};
  std::string front;
  Seconds inFront{};
  int tapped = 0;
  int minutes = 0;
  bool sampleDue = false;
  Settling settling;
  const Seconds start = Time::Now(TimeKind::Unscaled);
  const Deadline end(stretch, TimeKind::Unscaled);
  for (Deadline minute(60s, TimeKind::Unscaled); !end.HasPassed();) {
    if (minute.HasPassed()) {
      // What is shown beside the memory, for a growth that comes with a screen.
      std::printf("tapper: minute %d: %.1f MB in %s, %s in front, %lld nodes on the stage, %.1f MB allocated\n",
                  ++minutes, ResidentMegabytes(), std::string(EnumName(State())).c_str(), Reached::Front().c_str(),
                  static_cast<long long>(ItemsOnTheStage()), AllocatedMegabytes());
      std::fflush(stdout);
      minute.Postpone(60s);
      sampleDue = minutes > 1;
    }
    if (settling.Settled() && sampleDue && !AFileDialogIsOpen()) {
      const double untrimmed = ResidentMegabytes();
      memory.Measure(std::chrono::duration<double, std::ratio<60>>(Time::Now(TimeKind::Unscaled) - start).count());
      sampleDue = false;
      std::printf("tapper: settled sample at minute %.1f: %.1f MB allocated, %.1f MB resident (%.1f untrimmed)\n",
                  memory.minutes.back(), memory.allocated.back(), memory.resident.back(), untrimmed);
    }
    reached.Look();
    if (const std::string now = Reached::Front(); now != front) {
      front = now;
      inFront = {};
    } else if (inFront > Trap && !front.empty()) {
      player.Screenshot("tapper-trap");
      FAIL() << fmt::format("{} stayed in front of every tap for {} minutes {}", front, Trap / 1min, trail());
    }
    if (AFileDialogIsOpen()) {
      taps.push_back(CancelTheFileDialog());
    } else {
      std::vector<Ref<Node>> buttons = player.TappableButtons();
      std::ranges::move(player.TappableFields(), std::back_inserter(buttons));
      if (buttons.empty()) {
        StepFor(250ms);
        idle += 250ms;
        if (idle < DeadEnd) continue;
        player.Screenshot("tapper-dead-end");
        FAIL() << fmt::format("No button works in {} {}", State(), trail());
      }
      std::ranges::move(OtherTargets(), std::back_inserter(buttons));
      taps.push_back(Gesture(buttons));
    }
    idle = {};
    if (taps.size() > 20) taps.pop_front();
    ++tapped;
    settling.Gestured();
    const auto pause = std::chrono::duration_cast<Seconds>(std::uniform_real_distribution(0.1, 1.5)(random) * 1s);
    StepFor(pause);
    inFront += pause;
    // An error fails the run at the tap that caused it, and an hour's log does not pile up.
    CheckLogSoFar();
    if (HasFailure()) {
      player.Screenshot("tapper-failure");
      FAIL() << trail();
    }
  }
  EXPECT_GT(tapped, 0);
  std::cerr << fmt::format("{} taps, the latest {}\n", tapped, trail());
}

std::string KindName(const testing::TestParamInfo<Kind>& info) { return std::string(EnumName(info.param)); }

INSTANTIATE_TEST_SUITE_P(Journeys, RandomTapper,
                         testing::Values(Kind::NewGuest, Kind::Veteran, Kind::GuestWithoutBonus, Kind::VeteranInTown),
                         KindName);

}  // namespace
}  // namespace Testing
