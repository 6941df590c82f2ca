/*
 * Holds the path of the audio mixer, which the audio manager reads from the config asset at
 * `Address`.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Source {

struct AudioConfig {
  static constexpr std::string_view Address = "Configs/CV Audio/AudioConfig";

  std::string MixerPath;
  DESCRIBE(AudioConfig, (), (MixerPath))
};

}  // namespace CV::Framework::Source
