# The browser build's header-only packages: their headers were copied into the library
# cache (web/build-deps.sh); these name them the way the host's packages do.
if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED)
  set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${SR_WEB_PREFIX}/include")
endif()
