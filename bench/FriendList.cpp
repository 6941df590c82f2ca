// How the friend list scrolls through 500 friends. The player drags the list up and down for a few hundred frames,
// on the stepped clock against the local server in this process, with every frame drawn; the program prints the frames
// a second that the drawing allowed, the slowest frames, and how many rows were ever made, which recycling keeps to
// those near the viewport. Standing still, the same screen and the hub alone give the drawing's own cost beside it.
// Under a display (PLUMTIDE_ON_DISPLAY set, as bench/run does under Xvfb) it draws with OpenGL; else offscreen. A
// benchmark, it fails on no figure.

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "platform/host/Screen.h"
#include "server/core/Store.h"
#include "social/friendlist/FriendListElement.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide;

constexpr int Friends = 500;
constexpr int FramesPerStroke = 40;
constexpr int Strokes = 16;
constexpr int StillFrames = 120;

struct FriendList : Journey {
  FriendList() { drawsFrames = true; }
};

TEST_F(FriendList, ScrollsFiveHundredFriends) {
  Arrive();
  const int me = UserId();
  auto& store = server->Get<Server::Store>();
  store.Transact([&] {
    for (int i = 1; i <= Friends; ++i) {
      Server::Account& other = store.Create();
      other.Name = fmt::format("Friend{:03}", i);
      other.Buddies[me] = Server::BuddyState::Confirmed;
      store.Edit(me).Buddies[other.Id] = Server::BuddyState::Confirmed;
    }
  });
  Quit();
  Arrive();
  if (StepUntil([&] { return player.Sees("gameAnnouncement"); }, 6s)) {
    player.WaitUntilGone("itemProgressToast", 10s);
    player.Tap("gameAnnouncement/close");
    player.WaitUntilGone("gameAnnouncement");
  }
  const auto timeFrame = [] {
    const auto start = std::chrono::steady_clock::now();
    StepFrames(1);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  // The hub alone, which the window covers.
  double hub = 0;
  for (int frame = 0; frame < StillFrames; ++frame) hub += timeFrame();
  player.Tap("clubhouseHud/friends");
  player.WaitFor("friendList/friends/list/user_Friend001");
  StepFor(1s);

  const Ref<Node> list = player.Find("friendList/friends/list/scroll");
  const Rect area = list->ScreenRect();
  const Vector2 low = area.Center() - Vector2{0, area.Size.Y * 0.35f};
  const Vector2 high = area.Center() + Vector2{0, area.Size.Y * 0.35f};
  // The same screen standing still, for what the drawing costs without the list moving.
  double still = 0;
  for (int frame = 0; frame < StillFrames; ++frame) still += timeFrame();

  std::vector<double> frames;
  for (int stroke = 0; stroke < Strokes; ++stroke) {
    // Up through the list, and with the last strokes back down.
    const bool down = stroke >= Strokes - 4;
    const Vector2 from = down ? high : low;
    const Vector2 to = down ? low : high;
    player.Press(from);
    for (int frame = 1; frame <= FramesPerStroke; ++frame) {
      player.Move(from + (to - from) * (static_cast<float>(frame) / FramesPerStroke));
      frames.push_back(timeFrame());
    }
    player.Release(to);
    StepFrames(2);
  }

  double total = 0;
  for (const double frame : frames) total += frame;
  std::vector<double> sorted = frames;
  std::ranges::sort(sorted);
  const double p99 = sorted[sorted.size() * 99 / 100];
  const auto rows = player.Find("friendList")->GetComponentsInChildren<CV::Framework::FriendList::UserListElement>();
  fmt::print("friends: {} frames in {:.2f} s: {:.0f} a second; 99th percentile {:.1f} ms, slowest {:.1f} ms\n",
             frames.size(), total / 1000, frames.size() * 1000 / total, p99, sorted.back());
  fmt::print("friends: standing still, {:.0f} frames a second; the hub alone, {:.0f}\n", StillFrames * 1000 / still,
             StillFrames * 1000 / hub);
  fmt::print("friends: {} friends, {} rows made\n", Friends, rows.size());
  player.Screenshot("bench-friends");
  EXPECT_LT(rows.size(), 60U);
}

}  // namespace
}  // namespace Testing
