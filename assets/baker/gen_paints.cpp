#include "families.h"

namespace baker {

FamilyOutput generate_paints(const FamilyInput&) { return {}; }

}  // namespace baker
