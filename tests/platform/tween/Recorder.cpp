#include "TweenFixture.h"

SR_REGISTER_COMPONENT_AS(sr::test::CallRecorder, "CallRecorder")
