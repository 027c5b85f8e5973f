#pragma once
// Scene builder of the nail decorator.
namespace nail {
void BuildNailDecoratorScene();
}  // namespace nail
