/*
 * Keeps the process-wide list of extra trusted certificates and builds the TLS settings for both
 * ends of a connection. What Trust and TrustFile add is read by ClientConfiguration each time it
 * is called, so it affects only configurations made afterwards. ForLoopback makes a key and a
 * certificate signed with that key, and hands both over as PEM text; ServerConfiguration parses
 * that text again. A client accepts such a server only once the certificate has been passed to
 * Trust.
 */
#include "platform/network/Tls.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>
#include <future>
#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/network/TlsConfiguration.h"

namespace Platform::Tls {
namespace {

constexpr long SecondsPerDay = 24 * 60 * 60;
// Ten years of 365 days are 3650 days or 315,360,000 seconds, which still fits a 32-bit long.
constexpr long DaysValid = 10 * 365;

template <auto Free>
struct Deleter {
  // The pointer's type is deduced, so one template serves every OpenSSL type with its own free
  // function.
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

// Never freed, so it can still be used while the process exits. It has no lock: Trust and
// ClientConfiguration must not run at the same time on two threads.
QList<QSslCertificate>& AlsoTrusted() {
  static auto* const certificates = new QList<QSslCertificate>;
  return *certificates;
}

bool& SystemCertificatesLeftOut() {
  static bool leftOut = false;
  return leftOut;
}

/// The system's certificates, read once. Reading them takes a good part of a second on a busy machine; the first
/// call says whether that is done on a thread of its own at once or by whoever first needs them.
std::shared_future<QList<QSslCertificate>> SystemCertificates(std::launch how) {
  // The static is set up by one call alone. After an async start, the deferred request from
  // ClientConfiguration just waits for that thread's result; without one, the reading happens
  // inside its get().
  static const auto certificates = std::async(how, &QSslConfiguration::systemCaCertificates).share();
  return certificates;
}

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Cannot make a certificate");
}

void NameLoopback(X509& certificate) {
  // Issuers are looked up by name, so two identities that are both trusted must not share one.
  const qint64 serial = QRandomGenerator::system()->bounded(std::numeric_limits<qint64>::max());
  const std::string commonName = "Loopback " + std::to_string(serial);
  Check(ASN1_INTEGER_set_int64(X509_get_serialNumber(&certificate), serial));

  X509_NAME* name = X509_get_subject_name(&certificate);
  const auto* text = reinterpret_cast<const unsigned char*>(commonName.c_str());
  Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, text, -1, -1, 0));
  // The subject serves as issuer too, which makes the certificate self-signed.
  Check(X509_set_issuer_name(&certificate, name));

  // Clients compare the host they connect to with this list and not with the common name. The last
  // entry is "IP:" followed by the IPv6 loopback "::1".
  const Owned<X509_EXTENSION, X509_EXTENSION_free> hosts(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1"));
  Check(hosts && X509_add_ext(&certificate, hosts.get(), -1));
}

std::string ToPem(auto write) {
  const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
  Check(memory && write(memory.get()));
  char* data = nullptr;
  // This yields a pointer into the BIO's own buffer, without a terminating zero. The string must
  // be built from pointer and size before the BIO is freed on return.
  const long size = BIO_get_mem_data(memory.get(), &data);
  return {data, static_cast<std::size_t>(size)};
}

}  // namespace

void Trust(std::string_view pem) {
  const auto certificates = QSslCertificate::fromData(QByteArray(pem.data(), std::ssize(pem)));
  if (certificates.isEmpty()) throw std::runtime_error("No PEM certificate found");
  AlsoTrusted() += certificates;
}

void TrustFile(const std::filesystem::path& file) {
  QFile source(file);
  if (!source.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read " + file.string());
  Trust(source.readAll().toStdString());
}

Identity Identity::ForLoopback() {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  const Owned<X509, X509_free> certificate(X509_new());
  Check(key && certificate);
  Check(X509_set_version(certificate.get(), X509_VERSION_3));
  // Starting a day in the past keeps the certificate valid for a peer whose clock is somewhat
  // behind.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -SecondsPerDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), DaysValid * SecondsPerDay);
  NameLoopback(*certificate);
  Check(X509_set_pubkey(certificate.get(), key.get()));
  // X509_sign returns the signature's size, or 0 on failure. It must come last, as it covers the
  // fields set above.
  Check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0);

  return {
      .Certificate = ToPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
      .PrivateKey = ToPem([&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), {}, {}, 0, {}, {}); }),
  };
}

void ReadSystemCertificatesAhead() { SystemCertificates(std::launch::async); }

void LeaveOutSystemCertificates() { SystemCertificatesLeftOut() = true; }

QSslConfiguration ClientConfiguration() {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  // Naming any certificate stops Qt from looking up the system's on demand.
  if (AlsoTrusted().isEmpty()) return configuration;
  if (SystemCertificatesLeftOut()) {
    configuration.setCaCertificates(AlsoTrusted());
  } else {
    configuration.setCaCertificates(SystemCertificates(std::launch::deferred).get() + AlsoTrusted());
  }
  return configuration;
}

QSslConfiguration ServerConfiguration(const Identity& identity) {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(identity.Certificate)));
  // The key is parsed as an elliptic-curve one, the kind that ForLoopback makes. A PEM key of
  // another kind would come out null.
  configuration.setPrivateKey(QSslKey(QByteArray::fromStdString(identity.PrivateKey), QSsl::Ec));
  // The server asks its callers for no certificate; the client's check of the server is not
  // affected by this.
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return configuration;
}

}  // namespace Platform::Tls
