#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clubhouse/npc/INpcDialogService.h"
#include "framework/core/windows/IWindowController.h"
#include "platform/core/FrameLoop.h"

namespace Testing {

/// A story's window, open until the test closes it as the player would.
struct StoryWindow final : Platform::Object, CV::Framework::Core::WindowSystem::Windows::IWindowController {
  CV::Framework::Core::WindowLayer Layer() const override { return CV::Framework::Core::WindowLayer::PopUp; }
  CV::Framework::Core::WindowSystem::Windows::WindowState State() const override {
    return IsClosed ? CV::Framework::Core::WindowSystem::Windows::WindowState::Close
                    : CV::Framework::Core::WindowSystem::Windows::WindowState::Open;
  }
  void Close() override {
    IsClosed = true;
    OnCloseEvent.Raise(this);
  }
  void Dispose() override {}
  bool IsClosed = false;
};

/// Tells no story on screen: keeps the keys of the stories asked for, and their windows, for the test to close.
/// With `ClosesEachAtOnce`, each story's window closes in the next frame, as if the player had read it.
struct FakeStories final : Plumtide::Scenes::Generic::INpcDialogService {
  DESCRIBE_BASES(FakeStories, INpcDialogService)
  std::shared_ptr<CV::Framework::Core::WindowSystem::Windows::IWindowController> ShowStory(
      const std::string& key) override {
    Told.push_back(key);
    Window = Windows.emplace_back(Platform::Make<StoryWindow>());
    if (ClosesEachAtOnce) Platform::FrameLoop::Post({Window.get(), [window = Window] { window->Close(); }});
    return Window;
  }

  bool ClosesEachAtOnce = false;
  std::vector<std::string> Told;
  /// In the order told; `Window` is the last.
  std::vector<std::shared_ptr<StoryWindow>> Windows;
  std::shared_ptr<StoryWindow> Window;
};

}  // namespace Testing
