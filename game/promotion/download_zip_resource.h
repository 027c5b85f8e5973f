#pragma once
// Keeps the promotion package up to date: once per app start it reads the
// published version and, when it is higher than the installed one,
// downloads the package, installs it whole (promotion_package.h) and stores
// the new version in "crossPromotionVersion" (absent reads as 1). An open
// wall is rebuilt at once.
//
// The downloads, the unpacking and the checks run on a worker thread; this
// component's routine takes their results up between frames, and only the
// swap into place, the stored version and the wall happen on the main
// thread. A scene-surviving singleton made by the start scene.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/promotion/promotion_package.h"

namespace nail {

class DownloadZipResource : public eng::Component {
 public:
  static constexpr const char* VERSION_KEY = "crossPromotionVersion";

  std::string linkResource;  // the package (a zip archive)
  std::string linkVersion;   // the version file (one decimal integer)
  static inline eng::Ref<DownloadZipResource> instance;
  int currentVersion = 0;
  promotion::Limits limits;

  // An object holding a downloader with the configured links.
  static eng::GameObject* Create(eng::Transform* parent = nullptr);
  // Starts the update check ("Please include the link/address" without a
  // package link).
  void DownloadZipFile();
  bool checkIfInternet() const;
  // True while a check or download is under way.
  bool busy() const { return busy_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Routine DownloadZip();
  bool busy_ = false;
};

}  // namespace nail
