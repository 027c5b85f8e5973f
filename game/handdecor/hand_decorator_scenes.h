#pragma once
// Scene builder of the hand decorator.
namespace nail {
void BuildHandDecoratorScene();
}  // namespace nail
