/*
 * Registers Recorder so that scene data can name it.
 */
#include "Recorder.h"

namespace sr::test {
SR_REGISTER_COMPONENT(Recorder)
}
