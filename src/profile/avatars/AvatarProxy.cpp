/*
 * Turns signals into avatar requests to the server, and the replies back into result signals.
 * OnInitialize subscribes both handlers under one scope, which OnDispose renews; each handler
 * awaits its reply and passes any error on in the result that it sends.
 */
#include "profile/avatars/AvatarProxy.h"

#include "platform/text/Strings.h"
#include "profile/avatars/ImageFormats.h"

namespace CV::Framework::Avatars {
namespace {

struct UploadAvatarResponseDto {
  std::map<std::string, std::string> AvatarUrls;
  DESCRIBE(UploadAvatarResponseDto, (), (AvatarUrls))
};

std::string QueryOf(const TextureUploadParameters& parameters) {
  std::string query;
  int index = 0;
  for (const TypeToProcess type : {TypeToProcess::Raw, TypeToProcess::Square, TypeToProcess::Votw}) {
    // Or-ing in a type that is already set changes nothing, so a type that is not set is skipped.
    // The index counts only those written: Raw and Votw without Square give
    // typesToProcess[0]=raw&typesToProcess[1]=votw& with no gap.
    if ((parameters.TypesToProcess | type) != parameters.TypesToProcess) continue;
    query += fmt::format("typesToProcess[{}]={}&", index++, ToLower(EnumName(type)));
  }
  if (!parameters.CropImage) return query + "cropImage=0";
  return query + fmt::format("cropImage=1&startX={}&startY={}&width={}&height={}", parameters.StartX, parameters.StartY,
                             parameters.Width, parameters.Height);
}

}  // namespace

void AvatarProxy::OnInitialize() {
  SignalSubscriber->Subscribe(_listening, this, &AvatarProxy::Upload);
  SignalSubscriber->Subscribe<RemoveAvatarRequest>(_listening, this, &AvatarProxy::Remove);
}

Task<> AvatarProxy::Upload(UploadAvatarRequest request) {
  const ImageFormat format = FormatOf(request.Parameters.ImageEncodingFormat);
  // Only Avatar is moved out of the request; its Parameters are still read for the query below.
  HttpClient::MultipartSections form{
      {"avatar", std::move(request.Avatar), std::string("avatar") + format.Extension, format.MediaType}};
  const auto reply = co_await PostRequestWithToken<UploadAvatarResponseDto>(Route() + "?" + QueryOf(request.Parameters),
                                                                            std::move(form));
  auto result = HttpClient::ResponseFor<UploadAvatarResultSignal>(reply.Error);
  // Without a value, the result carries only what ResponseFor made of the error, and is sent all
  // the same.
  if (reply.Value) result.AvatarUrls = reply.Value->AvatarUrls;
  SignalSender->Send(result);
}

Task<> AvatarProxy::Remove() {
  const auto reply = co_await DeleteRequestWithToken(Route());
  SignalSender->Send(HttpClient::ResponseFor<DeleteAvatarResultSignal>(reply.Error));
}

}  // namespace CV::Framework::Avatars
