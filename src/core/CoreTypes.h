#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/core/ that scene data can name.
void RegisterCoreTypes(TypeRegistry& r);

}  // namespace sr
