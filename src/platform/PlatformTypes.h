#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/platform/ that scene data can name.
void RegisterPlatformTypes(TypeRegistry& r);

}  // namespace sr
