#include "families.h"

namespace baker {

FamilyOutput generate_workshop(const FamilyInput&) { return {}; }

}  // namespace baker
