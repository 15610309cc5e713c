#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/gameplay/ that scene data can name.
void RegisterGameplayTypes(TypeRegistry& r);

}  // namespace sr
