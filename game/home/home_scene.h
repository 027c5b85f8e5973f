#pragma once
// The home screen's layout.
namespace nail {
void BuildHomeScene();
}  // namespace nail
