#pragma once

#include <string>
#include <string_view>

#include "server/core/Account.h"

/// Gives out and checks an account's secrets, of which only hashes are kept.
namespace Plumtide::Server::Secrets {

inline constexpr int AccessTokenSeconds = 3600;

std::string Hash(std::string_view secret);

/// The keys that devices hold stop working.
void SetPassword(Credentials& credentials, std::string_view password);
std::string IssueDeviceKey(Credentials& credentials);
std::string IssueAccessToken(Credentials& credentials);

bool IsDeviceKey(const Credentials& credentials, std::string_view secret);
/// Whether it is the password or a device's key.
bool Accepts(const Credentials& credentials, std::string_view secret);
bool HasAccessToken(const Credentials& credentials, std::string_view tokenHash);

}  // namespace Plumtide::Server::Secrets
