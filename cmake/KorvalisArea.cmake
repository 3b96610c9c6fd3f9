# kv_area(<area> [DEPENDS <targets>...])
# One static library per source folder, named kv_<area>, built from every
# .cpp and .h of the folder (subfolders included), so adding a file needs no
# edit here. Areas with views add their QML module in their own CMakeLists.
function(kv_area area)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # The program's entry stays out of the library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(kv_${area} STATIC ${sources})
  target_include_directories(kv_${area} PUBLIC ${CMAKE_SOURCE_DIR}/src ${RAPIDJSON_INCLUDE_DIRS})
  target_compile_options(kv_${area} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_link_libraries(kv_${area} PUBLIC Qt6::Core ${ARG_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY KV_BIBLIOTHEQUES kv_${area})
endfunction()
