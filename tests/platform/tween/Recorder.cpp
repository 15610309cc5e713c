/*
 * Registers CallRecorder by name, so scene data can create it.
 */
#include "TweenFixture.h"
#include "support/TestTypes.h"

SR_REGISTER_TEST_COMPONENT_AS(sr::test::CallRecorder, "CallRecorder")
