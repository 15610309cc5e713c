#include "gameplay/Crossline.h"

#include "platform/core/TypeInfo.h"

namespace sr {

void Crossline::Describe(TypeInfo<Crossline>& t) {
    t.field("mbREd", &Crossline::mbREd).field("mbGreen", &Crossline::mbGreen);
}

}  // namespace sr
