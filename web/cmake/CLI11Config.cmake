# The browser build's header-only packages: their headers were copied into the library
# cache (web/build-deps.sh); these name them the way the host's packages do.
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${SR_WEB_PREFIX}/include")
endif()
