#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/ingame/ that scene data can name.
void RegisterIngameTypes(TypeRegistry& r);

}  // namespace sr
