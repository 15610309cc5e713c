/*
 * Registers TriggerLog as a component type, so test scenes can name it.
 */
#include "TriggerLog.h"

#include "support/TestTypes.h"

namespace sr::test {
SR_REGISTER_TEST_COMPONENT(TriggerLog)
}  // namespace sr::test
