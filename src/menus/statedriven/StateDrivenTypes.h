#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/menus/statedriven/ that scene data can name.
void RegisterStateDrivenTypes(TypeRegistry& r);

}  // namespace sr
