#include "TriggerLog.h"

namespace sr::test {
SR_REGISTER_COMPONENT(TriggerLog)
}  // namespace sr::test
