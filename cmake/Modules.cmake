# Our own libraries are shared. Classes register themselves by name from static initialisers
# and many are reached only by that name (from templates and tables), so no object of theirs
# may be left out, as a linker leaves unused objects of a static archive out; and the dozens
# of test and benchmark programs then share one copy of the game instead of each holding its
# own, which filled the disk of a sanitizer build. Every library a program names stays loaded,
# even one it calls nothing of directly.
add_link_options(LINKER:--no-as-needed)

# engine_module(NAME [DEPENDS engine_x ...] [LIBS ...]): a shared library of every .cpp in
# the calling folder, reachable as engine_NAME, with the repository root on its include path.
function(engine_module name)
  cmake_parse_arguments(M "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(engine_${name} SHARED ${sources})
  target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(engine_${name} PUBLIC ${M_DEPENDS})
  target_link_libraries(engine_${name} PUBLIC ${M_LIBS})
  set_property(GLOBAL APPEND PROPERTY CHOPROAD_ENGINE_MODULES engine_${name})
endfunction()

# Every engine module (and the host layer) registered so far.
function(choproad_engine_modules out)
  get_property(modules GLOBAL PROPERTY CHOPROAD_ENGINE_MODULES)
  set(${out} ${modules} PARENT_SCOPE)
endfunction()
