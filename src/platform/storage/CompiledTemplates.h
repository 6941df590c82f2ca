#pragma once

#include <vector>

#include "platform/storage/Paths.h"

/// Where the templates that Qt has compiled are kept, so that the next start need not compile them again.
namespace Platform::CompiledTemplates {

/// A folder of the data folder for what is compiled from these sources (folders of templates and scripts, and the
/// program whose types they use). Its name changes whenever a file of theirs does: Qt checks a compiled template only
/// against its own file, and would go on using one that no longer fits a type that another file declares. The
/// folders of earlier sources are removed.
Path Prepare(const std::vector<Path>& sources);

}  // namespace Platform::CompiledTemplates
