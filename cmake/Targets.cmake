# How the project's libraries and programs are declared.

add_custom_target(programs)

# Precompiles cmake/precompiled.h with extra flags, for the targets that link `name`.
# CMake's own support puts absolute paths on every command line, which defeats ccache.
function(hall_precompile name)
  set(header ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  get_directory_property(options COMPILE_OPTIONS)
  get_directory_property(definitions COMPILE_DEFINITIONS)
  list(TRANSFORM definitions PREPEND -D)
  list(APPEND flags -std=c++20 -fPIE ${options} ${definitions} ${ARGN})

  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(SHA256 ${header} digest)
  file(CONFIGURE OUTPUT ${output}.sum CONTENT "${digest} ${flags}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -MD -MF ${output}.d -x c++-header ${header} -o ${output}
    DEPENDS ${header} ${output}.sum
    DEPFILE ${output}.d
    COMMENT "Precompiling ${name}")
  add_custom_target(${name}_header DEPENDS ${output})
  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_header)
  target_compile_options(${name} INTERFACE ${ARGN} "SHELL:-include-pch ${name}.pch")
endfunction()

# Under the sanitizers only the code that runs every frame is worth optimising.
hall_precompile(pch)
if(HALL_SANITIZE)
  set(hot_flags -O1)
endif()
hall_precompile(pch_hot ${hot_flags})
hall_precompile(pch_tests -DHALL_TESTS -DGTEST_HAS_PTHREAD=1)

# Every .cpp file at or below a folder, but for a program's main.cpp.
function(hall_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# hall_library(<name> [HOT] [FOLDER dir] [EXCEPT file...] [USES target...] [HIDES target...])
# One library from a folder. Its headers may show what it USES, never what it HIDES.
function(hall_library name)
  cmake_parse_arguments(arg HOT FOLDER "EXCEPT;USES;HIDES" ${ARGN})
  hall_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER})
  list(TRANSFORM sources REPLACE "//" "/")
  foreach(file ${arg_EXCEPT})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES} $<IF:$<BOOL:${arg_HOT}>,pch_hot,pch>)
endfunction()

# hall_program(<name> <source>... USES target...)
function(hall_program name)
  cmake_parse_arguments(arg "" "" USES ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_USES} pch)
  add_dependencies(programs ${name})
endfunction()

# hall_areas(<target> <file> <folder> [EXCEPT name...])
# Writes `file`, for the target to include: a line AREA(name) for each name.cpp in the folder.
function(hall_areas target file folder)
  cmake_parse_arguments(arg "" "" EXCEPT ${ARGN})
  file(GLOB names CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(TRANSFORM names REPLACE ".*/(.*)\\.cpp" "\\1")
  list(REMOVE_ITEM names "" ${arg_EXCEPT})
  list(TRANSFORM names REPLACE ".+" "AREA(\\0)\n")
  string(JOIN "" lines ${names})
  file(CONFIGURE OUTPUT ${file} CONTENT "${lines}")
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
