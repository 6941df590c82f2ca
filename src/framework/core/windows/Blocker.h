#pragma once

#include "framework/core/windows/WindowLayer.h"
#include "framework/core/windows/WindowSystemConfig.h"
#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"

namespace CV::Framework::Core::WindowSystem {

/// The panel directly behind the windows of one layer that dims the rest of the screen and keeps taps from it.
class IBlocker {
 public:
  virtual ~IBlocker() = default;

  virtual void SetActive(bool active, WindowLayer layer = WindowLayer::Default) = 0;
  virtual void ApplyConfig(const BlockerConfig& config) = 0;
};

class Blocker final : public Component, public IBlocker {
 public:
  void SetActive(bool active, WindowLayer layer) override;
  void ApplyConfig(const BlockerConfig& config) override { _config = config; }

 private:
  Wired<Node> _image{this, "image"};
  BlockerConfig _config;
  Tween _fade;
};

}  // namespace CV::Framework::Core::WindowSystem
