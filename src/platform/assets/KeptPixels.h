#pragma once

// The pixels of drawings that are slow to paint are kept between starts in "painted" in the data folder, one file for
// each drawing and size. A file's name tells the drawing's file as it was when it was painted, so that a drawing that
// the content has changed is painted afresh; what other content kept is pruned at the next start.

#include <filesystem>
#include <optional>

#include "platform/storage/Paths.h"

namespace Platform::KeptPixels {

/// Where the pixels of the drawing at this size are kept. Nothing if the drawing's file cannot be looked at.
std::optional<Path> FileOf(const Path& drawing, int width, int height);

/// Removes what no drawing of the content as it stands can read: the pixels of drawings that have changed or are gone,
/// the pictures that older versions of the game kept, and what a paint that ended before `paintsSince` left half
/// written. The pixels of the drawings as they stand stay, at every size. Nothing is removed if the content's drawings
/// cannot be listed. Returns how many files went.
int Prune(std::filesystem::file_time_type paintsSince);

/// Prunes on another thread, for a start that does not wait for the disk.
void PruneAhead();

}  // namespace Platform::KeptPixels
