#include "gameplay/SignalType.h"

#include "platform/core/TypeInfo.h"

namespace sr {

void SignalType::Describe(RecordInfo<SignalType>& t) {
    t.field("eSignalType", &SignalType::eSignalType);
}

}  // namespace sr
