/*
 * Carries avatar uploads and removals over the signal bus: the avatar service sends the request
 * signals, and the result signals bring back success or an error.
 */
#pragma once

#include <map>

#include "net/rest/HttpSignals.h"
#include "profile/avatars/IAvatarService.h"

namespace CV::Framework::Avatars {

struct UploadAvatarRequest : HttpClient::HttpRequestSignal {
  // Lists Parameters only; the image bytes in Avatar stay out of the described fields.
  DESCRIBE(UploadAvatarRequest, (HttpRequestSignal), (Parameters))
  Bytes Avatar;
  TextureUploadParameters Parameters;
};

struct UploadAvatarResultSignal : HttpClient::HttpResponseSignal {
  DESCRIBE(UploadAvatarResultSignal, (HttpResponseSignal), (AvatarUrls))
  std::map<std::string, std::string> AvatarUrls;
};

struct RemoveAvatarRequest : HttpClient::HttpRequestSignal {
  DESCRIBE_BASES(RemoveAvatarRequest, HttpRequestSignal)
};

struct DeleteAvatarResultSignal : HttpClient::HttpResponseSignal {
  DESCRIBE_BASES(DeleteAvatarResultSignal, HttpResponseSignal)
};

struct UploadAvatarFromGalleryFailedSignal : Signal {
  DESCRIBE_BASES(UploadAvatarFromGalleryFailedSignal, Signal)
};

}  // namespace CV::Framework::Avatars
