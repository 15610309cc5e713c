#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace sr {

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto& roots =
            owner_->scene() ? owner_->scene()->GetRootGameObjects() : std::vector<GameObject*>{};
        auto it = std::find(roots.begin(), roots.end(), owner_);
        // A root with no scene, or absent from its scene's list, reports 0, just as the first root
        // does.
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int i) {
    // Roots have no child list to reorder, so for them the call does nothing.
    if (!parent_) return;
    if (World* w = owner_->world()) w->NoteStructureChange();
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
    // Clamped after the erase, so size() is the last valid slot. With children A, B, C, moving A
    // to 2 leaves B, C, clamps to 2 and gives B, C, A.
    i = std::clamp(i, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + i, this);
}

// Relies on SetSiblingIndex clamping the oversized index to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Walks one name per level and takes the first child that matches, without going back to try a
// later sibling of the same name. For "A/B" the first pass looks up "A", the second starts at 2
// and looks up "B". An empty part, as after a trailing slash, looks for a child with an empty
// name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// Starts at this transform, so it counts as a child of itself; a null other gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    // An unchanged parent, itself or one of its own descendants is silently refused; the last two
    // would make a loop that the walks up the parents never leave.
    if (p == parent_ || p == this || (p && p->IsChildOf(this))) return;
    // Read before any relinking, while the old parent still determines the world pose.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    World* w = owner_->world();
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::find(v.begin(), v.end(), this));
    } else if (w) {
        w->RemoveRoot(owner_);
    }
    if (p) {
        p->children_.push_back(this);
        owner_->scene_ = p->owner_->scene_;
    } else if (w) {
        w->AddRoot(owner_->scene_ ? *owner_->scene_ : w->activeScene(), owner_);
    }
    AttachTo(p);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        // Scale is restored per axis: a world scale of 6 under a parent scale of 2 becomes a local
        // 3. A parent axis of 0 cannot be divided out, so the world value is stored there.
        Vector3 ps = p ? p->lossyScale() : Vector3(1);
        SetLocal(localScale_,
                 Vector3{ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                         ps.z != 0 ? ws.z / ps.z : ws.z});
    }
    // Comes last, once links and pose are both settled.
    if (w) w->OnHierarchyActiveChanged(owner_);
}

void Transform::MarkMoved() {
    if (stale_) return;  // its subtree is stale already
    stale_ = true;
    for (Transform* c : children_) c->MarkMoved();
}

void Transform::AttachTo(Transform* p) {
    parent_ = p;
    // A stale parent may have fresh children no longer, so the moved child goes stale
    // whatever it was, and its subtree with it.
    if (!stale_) {
        MarkMoved();
    } else {
        // MarkMoved would return at once on a stale transform, so the children are marked
        // directly.
        for (Transform* c : children_) c->MarkMoved();
    }
}

void Transform::Refresh() const {
    // Each value is composed as a walk up the parents would compose it, so a read gives
    // the same numbers whether it was kept or worked out now.
    Matrix4 m = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                glm::scale(Matrix4(1.0f), localScale_);
    if (parent_) {
        // Pose() refreshes a stale parent first, so one read brings the whole chain of ancestors
        // up to date.
        const WorldPose& up = parent_->Pose();
        world_.matrix = glm::mat4x3(Matrix4(up.matrix) * m);
        // Replaces the product's last column so that position() matches TransformPoint to the last
        // bit; the two orders of multiplication can round differently.
        world_.matrix[3] = parent_->TransformPoint(localPosition_);
        world_.rotation = up.rotation * localRotation_;
    } else {
        world_.matrix = glm::mat4x3(m);
        world_.rotation = localRotation_;
    }
    ++world_.version;
    stale_ = false;
}

// Multiplies the scales axis by axis up the parents and takes no account of rotation between them.
// It is not kept in the pose, so each call walks the chain.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

void Transform::setPosition(const Vector3& p) {
    SetLocal(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quaternion& q) {
    SetLocal(localRotation_,
             glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : glm::normalize(q)));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = localRotation_ * (localScale_ * p) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint from the root downwards: into the parent's frame, then minus position,
// rotation and scale. At position 10 with scale 2 and no rotation, 16 becomes 3. An axis scaled to
// 0 has no inverse and is left undivided.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = glm::inverse(localRotation_) * (inParent - localPosition_);
    return {localScale_.x != 0 ? v.x / localScale_.x : v.x,
            localScale_.y != 0 ? v.y / localScale_.y : v.y,
            localScale_.z != 0 ? v.z / localScale_.z : v.z};
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::Translate(const Vector3& d, bool worldSpace) {
    setPosition(position() + (worldSpace ? d : rotation() * d));
}

void Transform::Rotate(const Vector3& e, bool worldSpace) {
    // Spinning parts (wheels, fans, coins) turn by the same step frame after frame, and
    // the Euler build is six sines and cosines: the last one made is kept.
    static thread_local Vector3 lastEuler{0.0f};
    static thread_local Quaternion lastQ{1.0f, 0.0f, 0.0f, 0.0f};
    if (e != lastEuler) {
        lastQ = Quat::Euler(e);
        lastEuler = e;
    }
    const Quaternion q = lastQ;
    if (worldSpace)
        setRotation(q * rotation());
    else
        SetLocal(localRotation_, glm::normalize(localRotation_ * q));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    // Swings the offset from the point, then turns the object by the same amount: 180 degrees
    // about y through the origin takes (2, 0, 0) to (-2, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation stays as it was.
    if (glm::length(d) > 1e-6f) setRotation(Quat::LookRotation(d, up));
}

}  // namespace sr
