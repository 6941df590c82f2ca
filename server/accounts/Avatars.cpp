#include "server/accounts/Avatars.h"

#include <fmt/format.h>

#include "platform/core/EngineLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "server/transport/Pictures.h"

namespace Plumtide::Server {
namespace {

/// The square that the game shows, the only size that it asks for.
constexpr int SquareSide = 300;

std::optional<std::string> MediaTypeOf(std::string_view image) {
  if (image.starts_with("\x89PNG")) return "image/png";
  if (image.starts_with("\xFF\xD8\xFF")) return "image/jpeg";
  return std::nullopt;
}

WebAnswer ImageAnswer(const std::string& image) { return {.Body = image, .ContentType = MediaTypeOf(image).value()}; }

}  // namespace

void Avatars::Initialize() {
  for (const Path& file : Files::List(World::Folder() / "avatars", ".png")) {
    if (file.stem().string().starts_with("bot_")) {
      _faces.push_back(file);
    } else {
      _presets[file.filename()] = file;
    }
  }
  if (_faces.empty()) throw std::runtime_error("there are no avatars");
  CheckKept();

  _web->On("GET avatars/*/*", this, &Avatars::Picture);
  _web->On("GET presets/*", this, &Avatars::Preset);
  _web->OnWorked("POST users/{user}/avatar", this, &Avatars::Decode, &Avatars::Upload);
  _web->On("DELETE users/{user}/avatar", this, &Avatars::Remove);
}

/// An older server kept uploads as they came. Each kept avatar is held to what an upload is held to now: drawn anew,
/// or dropped where it is no picture that can be used.
void Avatars::CheckKept() {
  for (const int id : _store->AvatarOwners()) {
    const std::optional<std::string> kept = _store->Avatar(id);
    const std::optional<std::string> image =
        kept && kept->size() <= LargestPicture ? Pictures::Square(*kept, {}, SquareSide) : std::nullopt;
    if (image == kept) continue;
    _store->Transact([&] {
      _store->SetAvatar(id, image);
      // Its version tells the game to fetch it again.
      if (_store->Find(id) != nullptr) {
        Account& owner = _store->Edit(id);
        owner.AvatarVersion = image ? owner.AvatarVersion + 1 : 0;
      }
    });
    if (!image) EngineLog::Warning(fmt::format("Server: the avatar of {} is no usable picture and was dropped", id));
  }
}

WebAnswer Avatars::Picture(const WebRequest& request) {
  const std::string& name = request.Path.back();
  const Account* account = _store->FindByName(name);
  if (const auto own = account != nullptr ? _store->Avatar(account->Id) : std::nullopt) return ImageAnswer(*own);
  // An account keeps its face when it is renamed.
  const std::size_t face = account != nullptr ? account->Id : Crypto::Sha256(AsBytes(ToLower(name))).front();
  return ImageAnswer(Files::Read(_faces[face % _faces.size()]));
}

WebAnswer Avatars::Preset(const WebRequest& request) {
  const Path* file = Find(_presets, request.Path.back());
  if (file == nullptr) throw WebError(404, 404, "There is no such picture.");
  return ImageAnswer(Files::Read(*file));
}

WebApi::WorkResult Avatars::Decode(const WebRequest& request) {
  const std::optional<std::string> upload = request.Part("avatar");
  // What is kept is drawn anew from what was decoded, so that nothing else that the upload held is served.
  const auto field = [&](const char* name) { return TryParse<int>(request.Field(name)).value_or(0); };
  const Pictures::Crop crop = request.Field("cropImage") == "1"
                                  ? Pictures::Crop{field("startX"), field("startY"), field("width"), field("height")}
                                  : Pictures::Crop{};
  return upload && upload->size() <= LargestPicture ? Pictures::Square(*upload, crop, SquareSide) : std::nullopt;
}

Json Avatars::Upload(Account& caller, const WebRequest&, const WebApi::WorkResult& square) {
  if (!square) throw WebError::BadRequest("That is no usable picture.");
  _store->SetAvatar(caller.Id, square);
  ++caller.AvatarVersion;
  return Json::Object(
      {{"AvatarUrls", Json::Object({{"square", _web->Url() + "/avatars/300/" + PercentEncode(caller.Name)}})}});
}

Json Avatars::Remove(Account& caller, const WebRequest&) {
  _store->SetAvatar(caller.Id, std::nullopt);
  caller.AvatarVersion = 0;
  return Json::Object({{"PlaceHolderUrl", _web->Url() + "/presets/default_user.png"}});
}

}  // namespace Plumtide::Server
