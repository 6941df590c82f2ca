/*
 * Creates loading tasks behind an interface, so that controllers need not know how they are built.
 * A typed request for a download is reduced to a plain loader function and handed to a private
 * virtual method, which the concrete factory implements with Make.
 */
#pragma once

#include "app/preloading/loadingtasks/DownloadFile.h"
#include "app/preloading/loadingtasks/LoginManagerInitializeAndRestoreProgress.h"

namespace CV::Framework::SplashScreen::Preloading::Factories {

using Domain::DownloadFile;
using Domain::LoginManagerInitializeAndRestoreProgress;

/// Makes the loading tasks, which are injected when they are registered.
class ILoadingProgressElementFactory {
 public:
  virtual ~ILoadingProgressElementFactory() = default;

  // A virtual method cannot be a template, so the asset type T is captured here as a function
  // pointer, and CreateDownload needs no type parameter. T matters only when loadToMemory is true,
  // since the loader is not called otherwise.
  template <class T>
  std::shared_ptr<DownloadFile> GetDownloadFileElement(std::string path, bool loadToMemory) {
    return CreateDownload(std::move(path), &DownloadFile::As<T>, loadToMemory);
  }
  virtual std::shared_ptr<LoginManagerInitializeAndRestoreProgress>
  GetLoginManagerInitializeAndRestoreProgressElement() = 0;

 private:
  virtual std::shared_ptr<DownloadFile> CreateDownload(std::string path, DownloadFile::Loader loader,
                                                       bool loadToMemory) = 0;
};

class LoadingProgressElementFactory final : public ILoadingProgressElementFactory {
 public:
  DESCRIBE_BASES(LoadingProgressElementFactory, ILoadingProgressElementFactory)

  std::shared_ptr<LoginManagerInitializeAndRestoreProgress> GetLoginManagerInitializeAndRestoreProgressElement()
      override {
    // Each call makes a new element, because an element holds the progress of its own run.
    return Make<LoginManagerInitializeAndRestoreProgress>();
  }

 private:
  std::shared_ptr<DownloadFile> CreateDownload(std::string path, DownloadFile::Loader loader,
                                               bool loadToMemory) override {
    // The arguments follow the order of DownloadFile's constructor. Its resource manager is not a
    // constructor argument but an injected field, so DoWork must wait until the element has been
    // registered.
    return Make<DownloadFile>(std::move(path), loader, loadToMemory);
  }
};

}  // namespace CV::Framework::SplashScreen::Preloading::Factories
