#pragma once
// A camera that draws into one interface element's part of the screen (the minimap's
// frame, a mirror) and only while that element is shown.
namespace sr {

class Camera;
class GameObject;

// Turns the camera on or off with the element and, while on, sets its screen rectangle
// to the element's; returns whether it is on. A camera without an element stays as it
// is (true).
bool FitCameraToElement(Camera& cam, GameObject* element);

}  // namespace sr
