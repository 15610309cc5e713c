# The browser build's header-only packages: their headers were copied into the library
# cache (web/build-deps.sh); these name them the way the host's packages do.
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${SR_WEB_PREFIX}/include")
endif()
