#pragma once

#include "platform/storage/Paths.h"

/// What the server keeps holds e-mail addresses, password hashes, mails and the players' logs, so only the server's
/// user may read any of it: every folder is the owner's alone, and so is every file.
namespace Plumtide::Server::PrivateFiles {

/// Makes the folder and those on its way that are missing, each for the owner alone.
void MakeFolders(const Path& folder);

/// Takes from everybody but the owner what rights they have to the folder and to all that it holds, as an older
/// server or a copy may have left them.
void Mend(const Path& folder);

}  // namespace Plumtide::Server::PrivateFiles
