#pragma once

#include <string>
#include <vector>

namespace Platform {
class Node;
}

namespace Testing {

/// What a player would find wrong with the texts on screen, one sentence each: a text that reaches out of the window
/// or out of the item that holds it, two texts that lie over each other, a text that its room squeezes or cuts
/// until it cannot be read, one whose lines its room cuts off with no ellipsis to say so, or that a pager cuts off at
/// its top or bottom, as it may cut off a tag on one of its cards. Texts that scroll out of a view, or lie under a
/// window in front, are not seen, and not looked at.
std::vector<std::string> FaultsOfTheTexts();

/// What a player would find wrong with how the windows lie over each other, one sentence each: a button that can be
/// tapped and that a panel of another window covers in part; a button, or a panel, that stands over a panel of another
/// window that is in play, as a counter of the top bar, or its tag, over the title of a window below it; and a button
/// that stands over the cards of a pager, as an arrow over the card that it turns to, which slide under it as they
/// turn. A window that a window in front takes the taps of is out of play. A window named in `leftInPlay` opens over
/// another without taking its taps, so that the one behind stays in play beside it: what of either lies over the other
/// is as it opens. A toast comes for a few seconds over whatever is there.
std::vector<std::string> FaultsOfTheWindows(const std::vector<std::string>& leftInPlay = {});

/// The pictures in the window that its last drawing showed coarser or finer than they are seen now, as one that still
/// waits after a zoom to be painted afresh: each by its kind and name.
std::vector<std::string> PicturesNotSharp();

/// Whether what the window shows beside the text's backing, on either side of it and level with the text, is all of
/// one colour: the text reads on a ground of its own, and not over a picture that lies behind it.
bool LiesOnPlainGround(const Platform::Node& text);

/// Whether a field that is typed into shows the whole of its text, with nothing scrolled out at either end.
bool ShowsAllTyped(const Platform::Node& field);

/// The letters of the text's lines that its room shows.
std::string ShownTextOf(const Platform::Node& text);

/// The size of the text's letters in the window's pixels, once its room has shrunk and squeezed them.
double ShownSizeOf(const Platform::Node& text);

}  // namespace Testing
