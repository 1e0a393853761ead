# tenfold_layer(<target> <dir> DEPS <libs...>)
# A layer is every .cpp under <dir>, built as one static library. Sources are
# globbed so that adding a file needs no edit here; CONFIGURE_DEPENDS makes the
# build notice new files. A layer with no .cpp yet is an INTERFACE library so
# that its headers can still be used.
function(tenfold_layer target dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
