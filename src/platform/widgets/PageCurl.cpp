/*
 * Clamps a requested paper between the first flippable one and one past the last.
 */
#include "platform/widgets/PageCurl.h"

#include <algorithm>

namespace Platform {

void PageCurl::SetCurrentPaper(int paper) {
  const int first = FirstFlippablePaper();
  ForceCurrentPaper(std::clamp(paper, first, std::max(first, LastFlippablePaper() + 1)));
}

}  // namespace Platform
