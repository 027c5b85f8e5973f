#pragma once
// The start scene's behaviour: makes the advertising and analytics managers
// once (a Loader in a later scene finds them and makes nothing), then opens
// the home screen.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace nail {

class Loader : public eng::Component {
 public:
  eng::Template adsManager;
  eng::Template analyticsManager;
  bool openHome = true;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace nail
