#pragma once
// Scene builders of the game core: the start scene and the home screen.
namespace nail {
void BuildStartScene();
void BuildHomeScene();
// Registers every scene of the game.
void RegisterScenes();
}  // namespace nail
