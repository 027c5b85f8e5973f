#pragma once
// Scene builders of the hand and nail choosers.
namespace nail {
void BuildHandChooserScene();
void BuildNailChooserScene();
}  // namespace nail
