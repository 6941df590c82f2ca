#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Namespaces.h"

/// Certificates are always checked. These are the only ways to widen whom the process trusts.
namespace Platform::Tls {

/// Trusts the certificates of a PEM text beside the system's. Throws `std::runtime_error` if it holds none.
void Trust(std::string_view pem);
/// The same for a file, which must be readable.
void TrustFile(const std::filesystem::path& file);
/// Reads the system's certificates on another thread, for a process that trusts more than those: its first
/// connection would otherwise wait for them.
void ReadSystemCertificatesAhead();
/// From here on, once anything has been trusted, only that is: the system's certificates are left out and never read.
/// For a process that speaks to no server but those whose certificates it was given.
void LeaveOutSystemCertificates();

/// What a server shows to its clients, both as PEM.
struct Identity {
  /// A new self-signed identity for "localhost" and the loopback addresses.
  static Identity ForLoopback();

  std::string Certificate;
  std::string PrivateKey;
};

}  // namespace Platform::Tls
