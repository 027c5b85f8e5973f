#include "families.h"

namespace baker {

FamilyOutput generate_stickers(const FamilyInput&) { return {}; }

}  // namespace baker
