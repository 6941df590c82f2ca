/*
 * Turns the server's configuration messages into the framework's sync messages and signals, and
 * local notices into commands to the server. Parameters arrive singly, in a batch or as chunks of
 * a compressed set, and in each case leave as one ParamSync per parameter. The parameter set
 * handlers keep state between calls: the text of the next log line, and the chunks not yet
 * complete. User configs follow the same pattern with an end mark of their own. BindConfigHandlers
 * installs all the handlers in a container.
 */
#include "protocol/handlers/ConfigHandlers.h"

#include "framework/config/localization/LanguageChangedNotify.h"
#include "framework/config/params/Config.h"
#include "framework/config/params/ParamMessages.h"
#include "framework/config/params/ParamsBlob.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/signals/SignalBus.h"
#include "net/codec/SBatchMsg.h"
#include "net/codec/ValueMsg.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "net/handlers/MessageHandler.h"
#include "protocol/common/SessionCommands.h"

using CV::Framework::Configs::Signals::EndParamsSignal;
using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformMultipleSyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace CV::Framework::Configs::Messages {
namespace {

using namespace Nio;
using namespace Nio::Protocol;

class ParamSyncHandler final : public PlatformSyncHandler<ParamSync, SParam, S_PARAM> {
  void Handle(const SParam& param) override {
    CVLog::Log(LogType::ConfigParam, "Param: {0} / {1}", param.key, param.value);
    // A missing key or value is passed on as an empty string, so receivers don't have to deal with
    // null.
    Send({.Key = OrEmpty(param.key), .Value = OrEmpty(param.value)});
  }
};

/// For a message with many parameters, which are logged in one line.
template <class TNetworkMessage, std::int16_t Id>
class ParamSetHandler : public PlatformSyncHandler<ParamSync, TNetworkMessage, Id> {
 protected:
  // Sends the parameter at once and only gathers text for the log, so a later failure doesn't take
  // it back.
  void SendParam(std::string_view key, std::string_view value) {
    this->Send({.Key = std::string(key), .Value = std::string(value)});
    _sent += fmt::format(" Param:{}/{}", key, value);
  }

  // Empties the text while returning it. Otherwise the next set's log line would repeat this one's
  // parameters.
  std::string TakeSent() { return std::exchange(_sent, {}); }

 private:
  std::string _sent;
};

class ParamSyncBatchHandler final : public ParamSetHandler<SBatchMsg, S_BATCH_MSG> {
  void Handle(const SBatchMsg& batch) override {
    // Only the value can be missing here, and it is then sent as an empty string.
    for (const auto& [key, value] : batch.parameters) SendParam(key, OrEmpty(value));
    CVLog::Log(LogType::ConfigParam, "Params: {0}", TakeSent());
  }
};

/// Collects the chunks of a compressed set. Completing one set discards every other that is unfinished.
class ParamsDataSyncHandler final : public ParamSetHandler<SParams, S_PARAMS> {
  void Handle(const SParams& chunk) override {
    // A chunk of format 0 is dropped before the map is touched, so even one marked as last leaves
    // unfinished sets alone.
    if (chunk.format == 0) return;
    // Timestamp and format together identify a set. The first chunk creates an empty entry, and
    // later ones with the same pair are appended in order of arrival. Chunks of 100 and 50 bytes
    // thus make a blob of 150.
    Bytes& blob = _paramsData[{chunk.timestamp, chunk.format}];
    blob.insert(blob.end(), OrEmpty(chunk.data).begin(), OrEmpty(chunk.data).end());
    if (!chunk.last) return;

    // `blob` refers to an entry of the map, so its bytes have to be moved out before the map is
    // cleared. Clearing comes before decoding, so a set that fails to decode leaves no chunks
    // behind for the next one.
    const Bytes whole = std::move(blob);
    _paramsData.clear();
    Decode(whole);
  }

  // The try block spans the whole function. Parameters that reached SendParam before an error have
  // been sent already and stay in force, while the gathered log text is thrown away.
  void Decode(ByteView blob) try {
    DecodeParamsBlob(blob, {this, &ParamsDataSyncHandler::SendParam});
    CVLog::Log(LogType::ConfigParam, "Params: {0}", TakeSent());
  } catch (const std::exception& error) {
    // Also a failure to allocate for a blob that unpacks to much: nothing leaves the handler.
    TakeSent();
    CVLog::LogError(LogType::Config, "Couldn't decode params {0}", error.what());
  }

  std::map<std::pair<std::int32_t, std::int8_t>, Bytes> _paramsData;
};

// The message has no content of interest: its arrival is the event, and it is passed on as an
// empty signal.
class EndParamsSyncHandler final : public PlatformMultipleSyncHandler<Msg, S_END_PARAMS> {
  void Handle(const Msg&) override { _signalSender->SendEmpty<EndParamsSignal>(); }

  Inject<ISignalSender> _signalSender;
};

}  // namespace
}  // namespace CV::Framework::Configs::Messages

namespace CV::Framework::Localization::Core::PlatformClient::Handlers::Notify {
namespace {

using namespace Nio;
using namespace Nio::Protocol;
using Messages::LocalizationLanguageChangedNotify;

/// Asks the server for the parameters in the language that the player chose.
class LocalizationLanguageChangedNotifyHandler final
    : public PlatformNotifyHandler<LocalizationLanguageChangedNotify, CQueryParams, C_QUERY_PARAMS> {
  void Handle(const LocalizationLanguageChangedNotify& notify) override {
    const auto query = GetMessage();
    query->platform = notify.Platform;
    query->language = notify.Language;
    query->format = 1;
    Send(query);
  }
};

}  // namespace
}  // namespace CV::Framework::Localization::Core::PlatformClient::Handlers::Notify

namespace CV::Framework::UserConfig::Core::Network::Handlers {
namespace {

using namespace Nio;
using namespace Nio::Protocol;
using Messages::UserConfigNotify;

using UserConfigNotifyHandler = CopyNotifyHandler<
    UserConfigNotify, CSetUserValue, C_SET_USER_VALUE, Copy<&UserConfigNotify::Key, &CSetUserValue::key>,
    Copy<&UserConfigNotify::Value, &CSetUserValue::value>, Copy<&UserConfigNotify::IsCommon, &CSetUserValue::common>>;

class UserConfigSyncHandler final : public PlatformMultipleSyncHandler<SUserConfig, S_USER_CONFIG> {
  void Handle(const SUserConfig& message) override {
    std::string sent;
    for (const auto& [key, value] : OrEmpty(message.values)) {
      // Entries without a key or with a missing or empty value are skipped. The test has to come
      // before the value is dereferenced below, as OrEmpty is what covers a missing one.
      if (key.empty() || OrEmpty(value).empty()) continue;
      sent += fmt::format(" User key:{}/{}", key, *value);
      Send(Messages::UserConfigSync{.Key = key, .Value = *value});
    }
    // Sent after the last entry, and also when there were none or all were skipped, so that a
    // receiver waiting for the end gets it every time.
    Send(Messages::EndUserConfigsSync());
    CVLog::Log(LogType::UserConfig, "User configs: {0}", sent);
  }
};

// Sends no LoadedSync, though the base is given that type. The flag from the server goes out as
// RestoreGame in a signal instead.
class LoadedSyncHandler final : public PlatformSyncHandler<Messages::LoadedSync, Msg::Bool, S_LOADED> {
  void Handle(const Msg::Bool& message) override {
    _signalSender->Send(Signals::ClientLoadedSignal{.RestoreGame = message.value});
  }

  Inject<ISignalSender> _signalSender;
};

}  // namespace
}  // namespace CV::Framework::UserConfig::Core::Network::Handlers

namespace CV::Framework::Configs {

// A handler added above has to be listed here too, or this function won't bind it.
void BindConfigHandlers(Container& container) {
  HandlerInstaller::InstallBindings<
      Messages::ParamSyncHandler, Messages::ParamSyncBatchHandler, Messages::ParamsDataSyncHandler,
      Messages::EndParamsSyncHandler, UserConfig::Core::Network::Handlers::UserConfigNotifyHandler,
      UserConfig::Core::Network::Handlers::UserConfigSyncHandler,
      UserConfig::Core::Network::Handlers::LoadedSyncHandler,
      Localization::Core::PlatformClient::Handlers::Notify::LocalizationLanguageChangedNotifyHandler>(container);
}

}  // namespace CV::Framework::Configs
