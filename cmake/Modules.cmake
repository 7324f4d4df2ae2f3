# Classes register themselves by name from static initialisers, and many are reached only
# by that name (from templates and tables), so our own libraries are always linked whole:
# every link to one of them goes through choproad_link_whole.
function(choproad_link_whole target scope)
  foreach(library ${ARGN})
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endforeach()
endfunction()

# engine_module(NAME [DEPENDS engine_x ...] [LIBS ...]): a static library of every .cpp in
# the calling folder, reachable as engine_NAME, with the repository root on its include path.
function(engine_module name)
  cmake_parse_arguments(M "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(engine_${name} STATIC ${sources})
  target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  choproad_link_whole(engine_${name} PUBLIC ${M_DEPENDS})
  target_link_libraries(engine_${name} PUBLIC ${M_LIBS})
  set_property(GLOBAL APPEND PROPERTY CHOPROAD_ENGINE_MODULES engine_${name})
endfunction()

# Every engine module (and the host layer) registered so far.
function(choproad_engine_modules out)
  get_property(modules GLOBAL PROPERTY CHOPROAD_ENGINE_MODULES)
  set(${out} ${modules} PARENT_SCOPE)
endfunction()
