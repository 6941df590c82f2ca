#pragma once

#include "platform/scene/Wired.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// The handle of a `PageCurl`: a book whose papers are turned by hand or by code, with a curl along the fold.
class PageCurl final : public Widget {
 public:
  /// After each completed turn.
  Event<> Flipped;

  int CurrentPaper() const { return Get<int>("currentPaper"); }
  /// Kept between the first flippable paper and one past the last.
  void SetCurrentPaper(int paper);
  /// Wherever it is asked to go.
  void ForceCurrentPaper(int paper) { Set("currentPaper", paper); }
  int PaperCount() const { return Get<int>("paperCount"); }
  bool IsFlipping() const { return Get<bool>("flipping"); }

  /// Whether a drag of the hand turns the pages.
  bool IsInteractable() const { return Get<bool>("interactable"); }
  void SetInteractable(bool interactable) { Set("interactable", interactable); }
  int FirstFlippablePaper() const { return Get<int>("firstFlippablePaper"); }
  void SetFirstFlippablePaper(int paper) { Set("firstFlippablePaper", paper); }
  int LastFlippablePaper() const { return Get<int>("lastFlippablePaper"); }
  void SetLastFlippablePaper(int paper) { Set("lastFlippablePaper", paper); }

  void FlipRight() { Call("flipRight"); }
  void FlipLeft() { Call("flipLeft"); }
  void FlipRightWhenReady() { Call("flipRightWhenReady"); }

 private:
  void Awake() override { Forward("flipped", Flipped); }
};

/// Turns the pages of a `PageCurl` by code, as a hand would.
class PageFlipper final : public Component {
 public:
  void FlipRightPage() { _book->FlipRight(); }
  void FlipLeftPage() { _book->FlipLeft(); }
  void StartFlipRightWhenReady() { _book->FlipRightWhenReady(); }
  PageCurl& Book() const { return *_book; }

 private:
  Wired<PageCurl> _book{this, "book"};
};

}  // namespace Platform
