#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/pages/ that scene data can name.
void RegisterPagesTypes(TypeRegistry& r);

}  // namespace sr
