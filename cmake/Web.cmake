# The browser build (emcmake cmake ..., driven by web.sh): the libraries come from the
# cache web/build-deps.sh fills, a few headers the browser's toolchain lacks from
# web/include/, and the page from web/. Included before the packages are looked for.
set(SR_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web-deps" CACHE PATH "The browser build's library cache")
set(SR_WEB_PREFIX "${SR_WEB_DEPS}/prefix")
list(PREPEND CMAKE_FIND_ROOT_PATH "${SR_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${SR_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${SR_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(glm_DIR "${CMAKE_SOURCE_DIR}/web/cmake")
set(nlohmann_json_DIR "${CMAKE_SOURCE_DIR}/web/cmake")
set(CLI11_DIR "${CMAKE_SOURCE_DIR}/web/cmake")
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/include" "${SR_WEB_PREFIX}/include")
# GL is the browser's own (WebGL 2), no loader.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
# Bad input (a scene, a downloaded document) is caught where it is read: the browser's
# own exception handling is smaller and faster than emulating it in script.
add_compile_options(-fwasm-exceptions)
# The page's script blocks name their arguments $0, $1...; the coroutine names above are
# the library's, not ours.
list(APPEND SR_WARNINGS -Wno-dollar-in-identifier-extension -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

# Once every target exists: the browser's backends join the others, libcurl's loader
# leaves the engine library, and the game becomes a page.
function(sr_web_finish)
  file(GLOB web_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/backends/Web*.cpp")
  target_sources(schoolrun_backends PRIVATE ${web_sources})
  get_target_property(sources schoolrun_platform SOURCES)
  list(FILTER sources EXCLUDE REGEX "/net/CurlLibrary\\.cpp$")
  set_target_properties(schoolrun_platform PROPERTIES SOURCES "${sources}")
  set(font_dir /usr/share/fonts/truetype/dejavu)
  set(web "${CMAKE_SOURCE_DIR}/web")
  set_target_properties(schoolrun PROPERTIES SUFFIX ".html")
  target_link_options(schoolrun PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web,node -sMINIFY_HTML=0
    "SHELL:--js-library ${web}/library.js"
    # htons and ntohs: the socket calls' script wants them and this compiler forgets them.
    "-sEXPORTED_FUNCTIONS=[_main,_htons,_ntohs,_sr_web_storage_saved,_sr_page_state,_sr_page_locate,_sr_web_saves_done]"
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"ccall\"]"
    "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
    "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
    "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
  set_property(TARGET schoolrun APPEND PROPERTY LINK_DEPENDS "${web}/shell.html" "${web}/pre.js"
    "${web}/library.js")
endfunction()
cmake_language(DEFER CALL sr_web_finish)
