#pragma once
// The house ads' screens. Each is a scene-surviving overlay canvas named
// "AdOverlay", drawn above every screen of the game (the unlock panel is at
// 200) and blocking the pointer beneath it, so a scene change behind it
// neither hides it nor reaches through it. Its close button is "adCloseBtn";
// the video's countdown text is "adCountdown". Everything moves on game time.
//
// Main thread only. The overlay owns nothing of the ad: it reports through
// the callbacks and destroys itself when closed.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ad_provider.h"

namespace nail::ads {

inline constexpr const char* kAdOverlayName = "AdOverlay";
// Above the unlock panel (200) and the loading animation (500), below the
// frame-rate display.
inline constexpr int kAdOverlaySortingOrder = 800;

struct OverlayEvents {
  std::function<void()> onStarted;   // video only: its first frame on screen
  std::function<void()> onFinished;  // video only: the countdown ran out
  std::function<void()> onClose;     // the close button was tapped (once)
};

// The maker's other games, with the close button visible at once.
eng::GameObject* OpenInterstitialOverlay(OverlayEvents events);
// The animated card; the close button appears once `seconds` have passed,
// together with the reward.
eng::GameObject* OpenVideoOverlay(double seconds, const Reward& reward, OverlayEvents events);
// Whether a house ad has the screen.
bool IsAdOverlayOpen();

// Drives an open overlay: the cards' gentle bobbing, the hopping star, the
// countdown and the reveal of the reward and the close button.
class HouseAdOverlay final : public eng::Component {
 public:
  enum class Kind { Interstitial, Video };
  Kind kind = Kind::Interstitial;
  double videoSeconds = 5;
  OverlayEvents events;

  std::vector<eng::Ref<eng::GameObject>> cards;  // bob, each a little out of step
  eng::Ref<eng::GameObject> closeBtn, countdownBadge, hopper, coin, cloudA, cloudB, rewardGlow;
  eng::Ref<eng::Text> countdown, caption;
  eng::Ref<eng::Image> ring;
  std::string rewardCaption;

  // Ends the ad: destroys the overlay and reports onClose. Once only.
  void Close();
  bool finished() const { return finished_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Finish();
  // The overlay hides the whole screen: the cameras drawing into it draw
  // nothing while it is up, and get back what they drew when it goes.
  void HideCamerasUnderneath();
  void ShowCamerasUnderneath();
  struct HiddenCamera {
    eng::Ref<eng::Camera> camera;
    unsigned cullingMask;
  };
  std::vector<HiddenCamera> hidden_;
  double t_ = 0, finishedAt_ = 0;
  bool started_ = false, finished_ = false, closed_ = false;
};

}  // namespace nail::ads
