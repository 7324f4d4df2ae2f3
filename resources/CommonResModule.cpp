/*
 * Runs the shared resource loader synchronously as the module wakes up.
 */
#include "resources/CommonResModule.h"

#include "resources/ResHolder.h"

namespace QX {

void CommonResModule::OnComAwake() { ResHolder::S().loader().LoadSync(); }

} // namespace QX
