#pragma once
// The phone's back key as the desktop has it: Escape, or the Back button of any
// connected gamepad.
namespace sr::BackKey {

// True on the frame the key (or button) went down.
bool WentDown();

}  // namespace sr::BackKey
