#include "gameplay/SignalType.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

void SignalType::Describe(RecordInfo<SignalType>& t) {
    t.field("eSignalType", &SignalType::eSignalType);
}

}  // namespace sr
