#pragma once

#include <array>

#include "app/preloading/loadingtasks/ILoadingProgressElement.h"
#include "framework/assets/IResourceManager.h"

namespace CV::Framework::SplashScreen::Preloading::Domain {

/// Brings one key of the content up to date, and tells in one line how much has come and how fast.
class DownloadFile : public DownloadFileBase {
 public:
  /// What loads the asset as its kind: `DownloadFile::As<Template>`.
  using Loader = Task<> (*)(IResourceManager& resourceManager, std::string id);

  template <class T>
  static Task<> As(IResourceManager& resourceManager, std::string id) {
    return resourceManager.LoadAssetAsync<T>(std::move(id)).Untyped();
  }

  DownloadFile(std::string id, Loader loader, bool loadToMemory)
      : _id(std::move(id)), _loader(loader), _loadToMemory(loadToMemory) {}

  const std::string& Id() const override { return _id; }
  float Progress() const override { return _progress; }
  std::string ProgressTitle() const override { return _text; }
  std::string ToString() const override;
  Task<bool> Initialize() override { return FromResult(true); }
  Task<bool> DoWork() override;

 protected:
  /// The numbers of the line, each with two decimals.
  struct Figures {
    std::string DownloadedMegabytes;
    std::string TotalMegabytes;
    std::string Speed;
    std::string SpeedUnit;
  };

  virtual std::string NotifyNothingToDownload() const { return "Checking downloadable content"; }
  virtual std::string BuildProgressText(const Figures& figures) const;

  std::array<std::string, 6> SpeedUnitStrings{"b/s", "kb/s", "mb/s", "gb/s", "tb/s", "pb/s"};

 private:
  Task<bool> Download();
  void OnProgress(float progress);
  std::string TextFor(float bytesPerSecond) const;

  Inject<IResourceManager> _resourceManager;
  std::string _id;
  Loader _loader;
  bool _loadToMemory;

  /// The bytes that were missing at the start.
  std::int64_t _size = 0;
  float _progress = 0;
  std::string _text;
  /// Where the latest measurement of the speed began.
  UtcTime _startTime;
  float _startProgress = 0;
};

}  // namespace CV::Framework::SplashScreen::Preloading::Domain
