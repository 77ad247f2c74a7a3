# fieldkin_precompiled(NAME HEADER [FLAG...]): a precompiled header that many targets share.
function(fieldkin_precompiled name header)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(pch-${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_precompile_headers(pch-${name} PRIVATE ${PROJECT_SOURCE_DIR}/${header})
  target_compile_options(pch-${name} PRIVATE ${ARGN})
  target_link_libraries(pch-${name} PRIVATE sanitizers)
endfunction()

fieldkin_precompiled(standard cmake/pch_standard.h)
fieldkin_precompiled(game cmake/pch_game.h)

# fieldkin_after_generated_headers(TARGET): TARGET compiles only once the battle protocol has written its headers. Every
# folder added after the protocol may include them; those added before it need not wait.
function(fieldkin_after_generated_headers target)
  if(TARGET battle-messages)
    add_dependencies(${target} battle-messages)
  endif()
endfunction()

# fieldkin_layer(NAME [FOLDER dir] [PCH name|none] [USES layer...] [LIBS library...] [SOURCES file...])
# Every .cpp under the folder, main.cpp aside, as objects: a static library would drop the components that register
# themselves. Linking NAME brings those objects and those of the layers that it uses.
function(fieldkin_layer name)
  cmake_parse_arguments(arg "" "FOLDER;PCH" "USES;LIBS;SOURCES" ${ARGN})
  get_filename_component(arg_FOLDER "./${arg_FOLDER}" ABSOLUTE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}-objects OBJECT ${sources} ${arg_SOURCES} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name}-objects PRIVATE sanitizers ${arg_LIBS})
  fieldkin_after_generated_headers(${name}-objects)
  if(NOT arg_PCH)
    set(arg_PCH standard)
  endif()
  if(NOT arg_PCH STREQUAL "none")
    target_precompile_headers(${name}-objects REUSE_FROM pch-${arg_PCH})
  endif()

  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}-objects>)
  target_link_libraries(${name} INTERFACE sanitizers PkgConfig::fmt Threads::Threads ${arg_USES} ${arg_LIBS})
endfunction()

# fieldkin_program(NAME LAYER...): the folder's main.cpp with those layers.
function(fieldkin_program name)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    fieldkin_after_generated_headers(${name})
  endif()
endfunction()

# Generated headers are included by their path under the build folder, and must exist before anything is compiled.
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/src)
