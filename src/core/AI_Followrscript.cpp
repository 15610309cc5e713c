#include "core/AI_Followrscript.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(AI_Followrscript)

void AI_Followrscript::Describe(TypeInfo<AI_Followrscript>& t) {
    t.field("mfTotalDIstance", &AI_Followrscript::mfTotalDIstance)
        .field("mfTotalAngle", &AI_Followrscript::mfTotalAngle)
        .field("TotalMoveArea", &AI_Followrscript::TotalMoveArea)
        .field("NeedleX", &AI_Followrscript::NeedleX)
        .field("mvNeedlePOs", &AI_Followrscript::mvNeedlePOs)
        .field("mfMaxDistance", &AI_Followrscript::mfMaxDistance)
        .field("mfmydistace", &AI_Followrscript::mfmydistace)
        .field("_mvTarget", &AI_Followrscript::_mvTarget)
        .field("mbwarning", &AI_Followrscript::mbwarning)
        .method("InitializeItems", &AI_Followrscript::InitializeItems)
        .method("FindDistacetoAI", &AI_Followrscript::FindDistacetoAI)
        .method("FindAngle", &AI_Followrscript::FindAngle)
        .method("needleBarPositioning", &AI_Followrscript::needleBarPositioning);
}

void AI_Followrscript::Update() {}

void AI_Followrscript::InitializeItems() {}

void AI_Followrscript::FindDistacetoAI() {}

void AI_Followrscript::FindAngle() {}

void AI_Followrscript::needleBarPositioning() {}

}  // namespace sr
