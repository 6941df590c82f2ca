// Feeds the unpacker of the server's parameters, and has configs with members of every kind take what it reads.

#include "framework/config/params/Config.h"
#include "framework/config/params/ParamMessages.h"
#include "framework/config/params/ParamsBlob.h"
#include "framework/config/parsing/ITypeHandler.h"
#include "framework/core/messages/MessageManager.h"
#include "framework/core/signals/SignalManager.h"
#include "platform/container/Container.h"
#include "platform/core/EngineLog.h"
#include "platform/core/OrderedMap.h"
#include "platform/crypto/Gzip.h"

using CV::Framework::Core::ConfigParser::TypeHandlers::TypeHandlerInstaller;

namespace {

using namespace CV;
using namespace CV::Framework::Configs;
using CV::Framework::Configs::Configs::Config;
using CV::Framework::Configs::Configs::ConfigInstaller;
using CV::Framework::Configs::Messages::DecodeParamsBlob;
using CV::Framework::Configs::Messages::ParamSync;
using namespace CV::Framework::Core;
using namespace CV::Framework::Network;

/// Its keys are short, so that chance hits them.
struct EveryKind final : Config {
  DESCRIBE_BASES(EveryKind, Config)
  EveryKind() {
    // Members are initialised before this body runs, although they are declared below it, so each
    // key is tied to a member that already has its starting value.
    Map("B", Flag);
    Map("D", Real);
    Map("I", Whole);
    Map("L", Long);
    Map("O", Maybe);
    Map("S", Text);
    Map("R", Reactive);
    Map("V", List);
    Map("T", Texts);
    // The same type as List, but registered through Aggregate, so both ways of registering a
    // vector of int are exercised.
    Aggregate("A", Aggregated);
    Aggregate("M", Keyed);
  }

  // Nothing here resets these between inputs, so what one input sets may still be there for the
  // next.
  bool Flag = false;
  double Real = 0;
  int Whole = 0;
  std::int64_t Long = 0;
  std::optional<std::string> Maybe;
  std::string Text;
  ReactiveProperty<int> Reactive{0};
  std::vector<int> List;
  std::vector<std::string> Texts;
  std::vector<int> Aggregated;
  OrderedMap<int, std::string> Keyed;
};

struct Receiver {
  Receiver() {
    EngineLog::SetConsoleEnabled(false);
    SignalInstaller::InstallBindings(*Services);
    MessageInstaller::InstallBindings(*Services);
    ConfigInstaller::InstallBindings(*Services);
    TypeHandlerInstaller::InstallBindings(*Services);
    // Nothing here resolves the config, so NonLazy has it made at the start, ready to take
    // parameters.
    Services->Bind<EveryKind>().NonLazy();
    Services->Start();
    Messages = Services->Resolve<MessageManager>();
  }

  // Each pair goes out as a ParamSync from within the decoding. Only std::runtime_error and its
  // subclasses count as a wrong blob; another exception would leave the fuzz target and end the
  // run as a crash.
  void Decode(ByteView blob) const {
    try {
      DecodeParamsBlob(blob, {Lifetime::Forever(), [this](std::string_view key, std::string_view value) {
                                Messages->Send(ParamSync{.Key = std::string(key), .Value = std::string(value)});
                              }});
    } catch (const std::runtime_error&) {
      // Where a blob is wrong, its reading ends.
    }
  }

  // Initialised before the constructor body, which binds into it.
  std::shared_ptr<Container> Services = Make<Container>();
  std::shared_ptr<MessageManager> Messages;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built at the first input and never deleted, so the container is set up once and serves the
  // whole run.
  static auto* const receiver = new Receiver;
  const ByteView input(data, size);
  // An empty input is not skipped: it is decoded as an empty blob, then as gzip of nothing.
  receiver->Decode(input);
  // Chance seldom makes gzip, so the input is mostly the text inside.
  receiver->Decode(Gzip::Compress(input));
  return 0;
}
