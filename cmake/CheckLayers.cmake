# Reads every #include under SRC_DIR (a tree laid out like src/) and fails, naming each
# file and line, where an arrow points the wrong way. The whole rule is the tables below.
# Run as: cmake -DSRC_DIR=<dir> [-DSTAMP=<file>] -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.24)
if(NOT SRC_DIR)
  message(FATAL_ERROR "CheckLayers: SRC_DIR is not set")
endif()
get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)

# One line per folder of src/: the folder, then the folders its files may include (a
# folder may always include itself). A file belongs to the longest folder that holds it,
# and so does an included path; an include that names no folder here (a library's
# header) is not the table's business. Arrows point down only:
#   platform <- gameplay <- shared <- {ingame, menus, kit} <- pages <- app
# and nothing sideways between ingame, menus and kit, nor between the two menu front
# ends. What two of them need moves down: the doors the kit installs (page actions and
# its screens, rewarded videos, shares) to gameplay/; the sound, the page animations and
# the front-end choice to shared/; what both front ends use to menus/.
set(layers
  "platform/backends: platform"
  "platform:"
  "gameplay: platform"
  "shared: platform gameplay"
  "ingame: platform gameplay shared"
  "menus: platform gameplay shared"
  "menus/pagelist: platform gameplay shared menus"
  "menus/statedriven: platform gameplay shared menus"
  "kit: platform gameplay shared"
  "pages: platform gameplay shared kit"
  "app: platform platform/backends gameplay shared ingame menus menus/pagelist menus/statedriven kit pages"
)
# Inside the engine: its base (objects, lifecycle, scenes, the log; and the math) stands on
# nothing of the engine above it, so every subsystem can stand on it. (The message below
# names them.)
set(base_folders "platform/core" "platform/math")
# SDL, SDL_mixer/ttf/image, epoxy and GL headers: the window and renderer's own.
set(sdl_gl_pattern "^(SDL|SDL2/|epoxy/|GL/|GLES|KHR/)")
set(sdl_gl_folders "platform/backends")

set(folders "")
foreach(row ${layers})
  string(REGEX MATCH "^([^:]+):(.*)$" _ "${row}")
  set(folder "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" allowed)
  separate_arguments(allowed)
  list(APPEND folders "${folder}")
  set("may_${folder}" "${folder};${allowed}")
endforeach()

# The longest folder of the table that holds `path` (a path under src/), or "" if none.
function(owner path out)
  set(best "")
  string(LENGTH "" best_len)
  foreach(f ${folders})
    string(LENGTH "${f}" len)
    string(FIND "${path}" "${f}/" at)
    if(at EQUAL 0 AND len GREATER best_len)
      set(best "${f}")
      set(best_len ${len})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The base folder that holds `path`, or "".
function(base_of path out)
  set(found "")
  foreach(b ${base_folders})
    string(FIND "${path}" "${b}/" at)
    if(at EQUAL 0)
      set(found "${b}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC_DIR}" "${SRC_DIR}/*.h" "${SRC_DIR}/*.cpp")
set(faults "")
foreach(rel ${files})
  owner("${rel}" from)
  if(NOT from)
    string(APPEND faults "  src/${rel}  (a folder the layer table in cmake/CheckLayers.cmake does not name)\n")
    continue()
  endif()
  file(STRINGS "${SRC_DIR}/${rel}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" m "${line}")
    set(inc "${CMAKE_MATCH_1}")
    set(why "")
    if(inc MATCHES "${sdl_gl_pattern}")
      if(NOT from IN_LIST sdl_gl_folders)
        set(why "SDL and GL belong to platform/backends/ only")
      endif()
    else()
      owner("${inc}" to)
      if(to AND NOT to IN_LIST "may_${from}")
        set(why "${from}/ may not include ${to}/")
      elseif(to STREQUAL "platform")
        base_of("${rel}" from_base)
        base_of("${inc}" to_base)
        if(from_base AND NOT to_base)
          set(why "${from_base}/ is the engine's base: it includes only platform/core/ and platform/math/")
        endif()
      endif()
    endif()
    if(why)
      string(STRIP "${line}" line)
      string(APPEND faults "  src/${rel}: ${line}  (${why})\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that break the layers:\n${faults}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
