#pragma once
// Test stand-in types register themselves when their test binary starts: a test
// binary links its own object files whole, so nothing can drop them.
#include "platform/core/TypeRegistry.h"

#define SR_TEST_CONCAT_INNER(a, b) a##b
#define SR_TEST_CONCAT(a, b) SR_TEST_CONCAT_INNER(a, b)
#define SR_REGISTER_TEST_COMPONENT(T)                                 \
    static const bool SR_TEST_CONCAT(sr_test_registered_, __LINE__) = \
        ::sr::TypeRegistry::Get().Register<T>(#T);
#define SR_REGISTER_TEST_COMPONENT_AS(T, NAME)                        \
    static const bool SR_TEST_CONCAT(sr_test_registered_, __LINE__) = \
        ::sr::TypeRegistry::Get().Register<T>(NAME);
