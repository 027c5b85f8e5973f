#pragma once
// Scene builder of the picture scene.
namespace nail {
void BuildScreenshotScene();
}  // namespace nail
