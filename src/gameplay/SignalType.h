#pragma once
// The kind of a traffic light, set per light in the scene: Yellow flashes, anything else
// cycles red and green.
#include "gameplay/GameEnums.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class RecordInfo;

struct SignalType {
    static void Describe(RecordInfo<SignalType>& t);

    Signals eSignalType = Signals::None;
};

}  // namespace sr
