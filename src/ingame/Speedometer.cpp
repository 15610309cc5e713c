#include "ingame/Speedometer.h"

#include <fmt/format.h>

#include <cmath>

#include "gameplay/LevelManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

void Speedometer::Describe(TypeInfo<Speedometer>& t) {
    t.field("speedText", &Speedometer::speedText).field("shownWith", &Speedometer::shownWith);
}

std::string Speedometer::Format(float kmh) {
    // Written as a negation because NaN fails the comparison and so becomes 0 too.
    if (!(kmh > 0.0f)) kmh = 0.0f;  // no "-0", nothing odd from a bad reading
    // The cap comes before the rounding, so at most three digits appear: 41.6 gives 42 and 1200
    // gives 999.
    return fmt::format("{} km/h", static_cast<int>(std::lround(std::min(kmh, 999.0f))));
}

void Speedometer::Update() {
    Text* text = speedText.get();
    if (!text) return;
    const bool shown = !shownWith || shownWith->isActiveAndEnabled();
    if (text->enabled() != shown) text->setEnabled(shown);
    if (!shown) return;
    float kmh = 0.0f;
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get())
        if (GameObject* bus = lm->_goPlayerCar.get())
            if (auto* vc = bus->GetComponent<VehicleController>()) kmh = vc->speed();
    const std::string s = Format(kmh);
    if (text->text() != s) text->setText(s);
}

}  // namespace sr
