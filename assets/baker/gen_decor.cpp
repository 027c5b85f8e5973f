#include "families.h"

namespace baker {

FamilyOutput generate_decor(const FamilyInput&) { return {}; }

}  // namespace baker
