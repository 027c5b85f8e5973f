// The cushions the whole hand rests on in the hand decorator: a plump pillow
// seen from the front and a little above, 600 x 450 reference pixels (6 x 4.5
// world units), transparent round it.
#pragma once

#include <string>

namespace baker::backdrop {

enum class CushionStyle { PinkSatin, PurpleVelvet, TurquoiseLace };

std::string cushion_svg(CushionStyle style);

}  // namespace baker::backdrop
