#include "ingame/CamaraSettings.h"

#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(CamaraSettings)
SR_STATIC_RESET(CamaraSettings::Instance.reset())

void CamaraSettings::Describe(TypeInfo<CamaraSettings>& t) {
    // TODO(register when ui lands): CockpitView
    t.field("gPivot", &CamaraSettings::gPivot)
        .field("gParentCAm", &CamaraSettings::gParentCAm)
        .field("_ePreviousCamarastate", &CamaraSettings::_ePreviousCamarastate)
        .field("camCount", &CamaraSettings::camCount)
        .method("ChangeCamaraFunction", &CamaraSettings::ChangeCamaraFunction)
        .method("ChangeCameraAngle", &CamaraSettings::ChangeCameraAngle)
        .method("PAssengerEntryCamara", &CamaraSettings::PAssengerEntryCamara)
        .method("ResetCAmarapos", &CamaraSettings::ResetCAmarapos)
        .method("ReverseCamara", &CamaraSettings::ReverseCamara)
        .method("Resetcamaraposfordirve", &CamaraSettings::Resetcamaraposfordirve)
        .method("Frontcam", &CamaraSettings::Frontcam);
}

void CamaraSettings::Awake() {}

void CamaraSettings::Start() {}

void CamaraSettings::ChangeCamaraFunction() {}

void CamaraSettings::ChangeCameraAngle() {}

void CamaraSettings::PAssengerEntryCamara() {}

void CamaraSettings::ResetCAmarapos() {}

void CamaraSettings::ReverseCamara() {}

void CamaraSettings::Resetcamaraposfordirve() {}

void CamaraSettings::Frontcam() {}

void CamaraSettings::ApplyView(GameObject* /*marker*/) {}

}  // namespace sr
