#pragma once

#include "platform/container/Container.h"

namespace Plumtide::Accounts {

/// Binds the connection's settings, the web client, and the proxies that signing in needs. Throws if the settings
/// are missing or name no web API.
void InstallAccountsWeb(Platform::Container& container);

/// Binds the login's configs, the login manager with its models and stored sign-in, the guest, own-account and
/// Facebook providers, and the stand-in for Facebook with the question that it asks.
void InstallLogin(Platform::Container& container);

/// Binds the Apple provider, the stand-in for Apple's service and the proxy to it.
void InstallAppleLogin(Platform::Container& container);

/// Binds what keeps up with each sign-in: the stored record's new encrypted password, and the server's clock.
void InstallSignInUpkeep(Platform::Container& container);

/// Binds what the account flows need of the whole program: the sign-out of the device, the account settings'
/// switches and texts, and the look-up of the linked providers after each sign-in. Comes after the SsoInfoService.
void InstallAccountServices(Platform::Container& container);

/// For a scene from which the account flows can be started.
void InstallAccountFlows(Platform::Container& container);

void RegisterAccountViews();

}  // namespace Plumtide::Accounts
