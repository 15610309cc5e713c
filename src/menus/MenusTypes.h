#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/menus/ that scene data can name.
void RegisterMenusTypes(TypeRegistry& r);

}  // namespace sr
