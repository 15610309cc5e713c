#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/kit/ that scene data can name.
void RegisterKitTypes(TypeRegistry& r);

}  // namespace sr
