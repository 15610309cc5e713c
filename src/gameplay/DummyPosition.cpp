#include "gameplay/DummyPosition.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"

namespace sr {

void DummyPosition::Describe(TypeInfo<DummyPosition>& t) {
    t.field("Target", &DummyPosition::Target)
        .field("Dummy", &DummyPosition::Dummy)
        .field("test", &DummyPosition::test);
}

void DummyPosition::Update() {
    if (!Target) return;
    auto* body = GetComponent<Rigidbody>();
    const Vector3 at = Target->transform()->position();
    if (!body || Dummy || test) {
        transform()->setPosition(at);
        return;
    }
    test = true;
    transform()->setPosition(at);
    body->setIsKinematic(false);
    if (auto* joint = Target->GetComponent<FixedJoint>()) joint->setConnectedBody(body);
}

}  // namespace sr
