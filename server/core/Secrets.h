#pragma once

#include <string>
#include <string_view>

#include "server/core/Account.h"

/// Gives out and checks an account's secrets, of which only hashes are kept.
namespace Plumtide::Server::Secrets {

inline constexpr int AccessTokenSeconds = 3600;

std::string Hash(std::string_view secret);

/// A salt for a new password.
std::string NewSalt();
/// The password as it is kept: stretched with its salt, which takes long.
std::string Stretch(std::string_view password, std::string_view salt);
/// The keys that devices hold stop working.
void SetPassword(Credentials& credentials, std::string_view password);
/// The same with a password that was stretched already, with a salt of its own.
void SetStretchedPassword(Credentials& credentials, std::string salt, std::string hash);
std::string IssueDeviceKey(Credentials& credentials);
std::string IssueAccessToken(Credentials& credentials);

bool IsDeviceKey(const Credentials& credentials, std::string_view secret);
bool HasAccessToken(const Credentials& credentials, std::string_view tokenHash);

}  // namespace Plumtide::Server::Secrets
