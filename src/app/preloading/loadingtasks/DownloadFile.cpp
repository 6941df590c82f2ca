/*
 * Downloads one content key and keeps a progress value and a line of text for others to poll.
 * DoWork wraps Download, which asks for the size, downloads with OnProgress as its callback, and
 * loads the asset if that was requested. OnProgress measures the speed and has TextFor choose the
 * unit and build the line.
 */
#include "app/preloading/loadingtasks/DownloadFile.h"

using CV::Framework::SplashScreen::Preloading::Domain::DownloadFile;

namespace CV::Framework::SplashScreen {
namespace {

using AssetsManager::AssetDownloadResult;

/// The next larger unit is used from this share of it on.
constexpr float UnitConversionThreshold = 0.1f;
constexpr Seconds MeasuringTime = 1s;

// The L in the format applies the locale's separators, so the decimal mark can differ from a
// point.
std::string TwoDecimals(float number) { return fmt::format("{:.2Lf}", number); }

void LogFailure(const AssetDownloadResult& result) {
  if (result.OperationException()) return CVLog::LogException(result.OperationException());
  CVLog::LogError(SplashScreenLogType::SplashScreenLoading,
                  "Asset downloading didn't succeed with no exception and status {0}",
                  result.Status() == OperationStatus::Failed ? "Failed" : "None");
}

}  // namespace

std::string DownloadFile::ToString() const {
  return fmt::format("DownloadFile: {{ _id: {0}, _loadToMemory: {1} }}", _id, _loadToMemory ? "True" : "False");
}

// An exception is logged and becomes a false result, so the caller has one kind of failure to
// handle. Progress ends at 1 either way, and only the result tells success from failure.
Task<bool> DownloadFile::DoWork() {
  bool succeeded = false;
  try {
    succeeded = co_await Download();
  } catch (const std::exception& error) {
    CVLog::LogException(error);
  }
  _progress = 1;
  co_return succeeded;
}

Task<bool> DownloadFile::Download() {
  _size = co_await _resourceManager->GetSize(_id);
  // Taken after the size query, so that the time spent on it does not lower the first speed.
  _startTime = Time::UtcNow();
  const IResourceManager::Progress onProgress(this, &DownloadFile::OnProgress);
  const AssetDownloadResult result = co_await _resourceManager->DownloadAsset(_id, onProgress);
  if (result.Status() != OperationStatus::Succeeded) {
    LogFailure(result);
    co_return false;
  }
  // Runs only after a successful download. If the loader throws, DoWork catches it and the task
  // fails.
  if (_loadToMemory) co_await _loader(*_resourceManager, _id);
  co_return true;
}

void DownloadFile::OnProgress(float progress) {
  const Seconds elapsed = Time::UtcNow() - _startTime;
  // Until a progress above 0 has been recorded, every call refreshes the text; from then on it
  // changes at most once per MeasuringTime, which keeps the speed readable.
  if (elapsed >= MeasuringTime || _startProgress == 0) {
    const float bytes = (progress - _startProgress) * static_cast<float>(_size);
    // Speed covers only the span since the last measurement: going from 0.2 to 0.5 of 10 MB in 2 s
    // gives 1.5 MB, or 1572864 bytes, per second. With no time elapsed it is 0, which avoids a
    // division by zero.
    _text = TextFor(elapsed > 0s ? bytes / static_cast<float>(elapsed.count()) : 0);
    _startTime = Time::UtcNow();
    _startProgress = progress;
  }
  _progress = progress;
}

std::string DownloadFile::TextFor(float bytesPerSecond) const {
  if (_size == 0) return NotifyNothingToDownload();

  float speed = bytesPerSecond;
  std::size_t unit = 0;
  // 200 bytes per second is 0.195 of the next unit, so it becomes 0.20 kb/s, while 100 is only
  // 0.098 and stays 100.00 b/s. The second condition keeps the index inside the array of units.
  while (speed / SizeUnitMultiplier >= UnitConversionThreshold && unit + 1 < SpeedUnitStrings.size()) {
    speed /= SizeUnitMultiplier;
    ++unit;
  }
  const float total = Megabytes(static_cast<float>(_size));
  return BuildProgressText(
      {TwoDecimals(_progress * total), TwoDecimals(total), TwoDecimals(speed), SpeedUnitStrings[unit]});
}

std::string DownloadFile::BuildProgressText(const Figures& figures) const {
  return fmt::format("Downloading Assets: {}MB/{}MB {} {}", figures.DownloadedMegabytes, figures.TotalMegabytes,
                     figures.Speed, figures.SpeedUnit);
}

}  // namespace CV::Framework::SplashScreen
