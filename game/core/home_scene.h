#pragma once
// Scene builders of the game core: the start scene and the home screen.
namespace nail {
void BuildStartScene();
void BuildHomeScene();
// Stand-ins for the screens that later work replaces: their name, a way back
// and a way on, so the whole flow can be walked.
void RegisterPlaceholderScenes();
// Registers every scene of the game.
void RegisterScenes();
}  // namespace nail
