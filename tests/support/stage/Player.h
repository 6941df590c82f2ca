#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"
#include "support/Frames.h"

namespace Testing {

/// Plays through the window, as a person would: it sees only what is active, and taps only what a finger would hit.
///
/// A path such as "hud/play" names an item called "play" somewhere below one called "hud". What cannot be done
/// throws, which ends the test.
class Player {
 public:
  /// The active item at the path, or none.
  Ref<Node> Find(std::string_view path) const;
  bool Sees(std::string_view path) const { return static_cast<bool>(Find(path)); }
  Ref<Node> WaitFor(std::string_view path, Seconds limit = 20s) const;
  void WaitUntilGone(std::string_view path, Seconds limit = 20s) const;
  /// The texts of the labels at and below the path, joined by spaces.
  std::string TextOf(std::string_view path) const;
  /// The colour, as "#rrggbb", of the nearest block (a `SlabShape`) at or below the path, or "" if there is none.
  std::string ColourOf(std::string_view path) const;

  /// The buttons that are active, interactable and not covered, parents first.
  std::vector<Ref<Node>> TappableButtons() const;
  /// The text fields that are, in the same way.
  std::vector<Ref<Node>> TappableFields() const;

  /// Whether the item is there, interactable and not covered, so that a tap would hit it now.
  bool CanTap(std::string_view path) const;
  /// Waits until the item is there, interactable and not covered, then taps its middle.
  void Tap(std::string_view path, Seconds limit = 5s) const;
  /// Waits as Tap does, and gives the point that a tap would hit.
  Vector2 Reach(std::string_view path, Seconds limit = 5s) const;
  void TapAt(Vector2 screen) const;
  /// Taps the button of Qt's own that shows the text, which has no name: one of the file dialog that Qt shows where
  /// the desktop has none of its own. Whether one was shown and enabled.
  bool TapQtButton(std::string_view text) const;
  /// Whether a text of Qt's own controls (its file dialog's title, say) is shown.
  bool SeesQtText(std::string_view text) const;
  /// The halves of a tap, each followed by a frame.
  void Press(Vector2 screen) const;
  void Release(Vector2 screen) const;
  /// Moves the mouse with its button held.
  void Move(Vector2 screen) const;
  void Drag(Vector2 fromScreen, Vector2 toScreen, Seconds duration = 300ms) const;
  /// Presses, moves and lifts the mouse within one frame and one millisecond, as a quick hand on a desktop does: the
  /// desktop gives the last of the moves only, with the time of the press.
  void Flick(Vector2 fromScreen, Vector2 toScreen) const;
  /// Moves the held mouse on, lifts it, and presses it at another point, all within one frame, as a quick hand may.
  void LiftAndPress(Vector2 liftScreen, Vector2 pressScreen) const;
  void TurnWheel(Vector2 screen, int notches) const;
  /// Two fingers about a point, moving from one distance apart to another.
  void Pinch(Vector2 centreScreen, float fromDistance, float toDistance, Seconds duration = 300ms) const;
  /// Presses, waits and lets go, without moving.
  void Hold(Vector2 screen, Seconds duration) const;
  /// Taps the input field and types at its end.
  void Type(std::string_view path, std::string_view text) const;
  /// Taps the point, which gives the field there the focus, and types at its end.
  void TypeAt(Vector2 screen, std::string_view text) const;
  void PressBack() const;
  /// Ends the text of the field that has the focus, as Enter does.
  void PressEnter() const;

  /// Saves build/screenshots/<name>.png, and where `checksTexts` is set fails the test on what is wrong with the
  /// texts and the windows on screen (see FaultsOfTheTexts and FaultsOfTheWindows).
  void Screenshot(std::string_view name) const;

  bool checksTexts = false;
  /// The windows that open over another and leave it in play (see FaultsOfTheWindows).
  std::vector<std::string> opensOverOthers;
};

}  // namespace Testing
