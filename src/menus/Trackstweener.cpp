#include "menus/Trackstweener.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(Trackstweener)

void Trackstweener::Describe(TypeInfo<Trackstweener>& t) {
    t.field("movefrom_obj", &Trackstweener::movefrom_obj)
        .field("fromLeft_obj", &Trackstweener::fromLeft_obj)
        .field("fromRight_obj", &Trackstweener::fromRight_obj)
        .field("fromDown_obj", &Trackstweener::fromDown_obj)
        .field("scalefrom_obj", &Trackstweener::scalefrom_obj)
        .field("val", &Trackstweener::val);
}

void Trackstweener::OnEnable() {}

}  // namespace sr
