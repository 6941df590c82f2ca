/*
 * Takes a picture, waits for the outcome and hands the decoded and turned sprite to the callback.
 */
#include "profile/avatars/CameraSystem.h"

#include "platform/storage/Files.h"

namespace CV::Framework::Avatars {

Task<> CameraSystem::Capture(Callback<void(Sprite)> onSuccess, Action onFail) {
  const ICamera::Choice choice = _camera->TakePicture(std::nullopt, true);
  // Waits for the end without taking the result, so that a failed task reaches the check below and
  // onFail.
  co_await Completion{choice.Untyped()};
  if (!choice.IsCompletedSuccessfully()) co_return onFail();
  const std::optional<std::string> photo = Files::TryRead(choice.Result().value_or(Path()));
  onSuccess(Sprite::Decode(AsBytes(photo.value_or(""))).QuarterTurned(true));
}

}  // namespace CV::Framework::Avatars
