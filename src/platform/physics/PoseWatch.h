#pragma once
// Tells cheaply whether an object has moved since it was last looked at: it keeps the
// local pose and parent of every transform from the object up to its root, so a check
// compares numbers and never composes a world pose. Most scenery sits at the root or
// one level below it, so the first two links are kept inline.
#include <array>
#include <cstring>
#include <vector>

#include "platform/core/Transform.h"

namespace sr {

class PoseWatch {
  public:
    void Capture(const Transform* t) {
        count_ = 0;
        deeper_.clear();
        for (; t; t = t->parent()) {
            Link l{t, t->parent(), t->localPosition(), t->localRotation(), t->localScale()};
            if (count_ < kInline)
                inline_[count_] = l;
            else
                deeper_.push_back(l);
            ++count_;
        }
    }
    bool Moved() const {
        if (count_ == 0) return true;
        size_t n = count_ < kInline ? count_ : kInline;
        for (size_t i = 0; i < n; ++i)
            if (Changed(inline_[i])) return true;
        for (const Link& l : deeper_)
            if (Changed(l)) return true;
        return false;
    }

  private:
    struct Link {
        const Transform* t;
        const Transform* parent;
        Vector3 p;
        Quaternion q;
        Vector3 s;
    };
    static constexpr size_t kInline = 2;
    template <class V>
    static bool Same(const V& a, const V& b) {
        return std::memcmp(&a, &b, sizeof(V)) == 0;
    }
    static bool Changed(const Link& l) {
        const Transform* t = l.t;
        return t->parent() != l.parent || !Same(t->localPosition(), l.p) ||
               !Same(t->localRotation(), l.q) || !Same(t->localScale(), l.s);
    }
    std::array<Link, kInline> inline_{};
    size_t count_ = 0;
    std::vector<Link> deeper_;
};

}  // namespace sr
