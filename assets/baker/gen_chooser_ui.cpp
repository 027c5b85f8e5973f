#include "families.h"

namespace baker {

FamilyOutput generate_chooser_ui(const FamilyInput&) { return {}; }

}  // namespace baker
