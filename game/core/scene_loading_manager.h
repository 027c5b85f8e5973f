#pragma once
// The one routine through which the main screens replace each other. The
// caller hides its UI and shows its loading animation, then starts the
// routine on one of its own behaviours; when that behaviour belongs to the
// scene being replaced, the routine ends with the old scene.
#include <string>

#include "engine/routine/routine.h"

namespace nail::SceneLoadingManager {

eng::Routine LoadAsyncScene(std::string sceneName);
eng::Routine LoadNailDecoratorFromHandDecorator();

}  // namespace nail::SceneLoadingManager
