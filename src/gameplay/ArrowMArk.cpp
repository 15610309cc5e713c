#include "gameplay/ArrowMArk.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void ArrowMArk::Describe(TypeInfo<ArrowMArk>& t) {
    t.field("go_arrow", &ArrowMArk::go_arrow).field("Delay", &ArrowMArk::Delay);
}

void ArrowMArk::Start() { StartCoroutine(ArrowGlimp()); }

Routine ArrowMArk::ArrowGlimp() {
    co_await WaitForSeconds(Delay);
    for (;;) {
        if (go_arrow) go_arrow->SetActive(false);
        co_await WaitForSeconds(Delay);
        if (go_arrow) go_arrow->SetActive(true);
        co_await WaitForSeconds(Delay);
    }
}

}  // namespace sr
