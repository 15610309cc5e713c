#pragma once
namespace sr {

class TypeRegistry;

// Every component type of src/kit/ that scene data can name.
void RegisterKitTypes(TypeRegistry& r);
// The "kit" section of --dump: the configuration in force, the menu-ad picture, the
// interstitials shown per network and the service screens up.
void RegisterKitDump();

}  // namespace sr
