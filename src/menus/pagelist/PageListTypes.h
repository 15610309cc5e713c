#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/menus/pagelist/ that scene data can name.
void RegisterPageListTypes(TypeRegistry& r);

}  // namespace sr
