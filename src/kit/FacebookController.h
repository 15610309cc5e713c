#pragma once
// The social network: initialised at start, a log-in toggle, and a plain link share.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;

class FacebookController : public Behaviour {
  public:
    static void Describe(TypeInfo<FacebookController>& t);
    static inline LiveInstance<FacebookController> instance;

    std::vector<std::string> perms{"public_profile", "email"};

    void Awake() override;
    void FBLogIn();
    void FBLogOut();
    void FBShare();
};

}  // namespace sr
