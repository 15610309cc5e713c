#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/shared/ that scene data can name.
void RegisterSharedTypes(TypeRegistry& r);

}  // namespace sr
