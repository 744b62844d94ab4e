# brettolo_target_name(NAME OUT): the target name of the library of folder NAME. It is the
# folder's name, except for names the build tools reserve for themselves ("help" is a
# target of the Makefile and Ninja generators), which get the prefix "brettolo_".
function(brettolo_target_name name out)
  if(name STREQUAL "help")
    set(${out} brettolo_${name} PARENT_SCOPE)
  else()
    set(${out} ${name} PARENT_SCOPE)
  endif()
endfunction()

# brettolo_library(NAME DEPS...): the static library of one source folder.
# Every .cpp and .h directly in the folder belongs to it, so adding a file needs no list edit;
# a sub-folder with a CMakeLists.txt of its own is a library of its own.
function(brettolo_library name)
  brettolo_target_name(${name} target)
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# brettolo_discover_tests(TARGET LABEL): registers the GoogleTest executable's tests with
# CTest twice, under the C locale and under de_DE.UTF-8, headless, with the label.
function(brettolo_discover_tests target label)
  foreach(locale IN ITEMS C de_DE.UTF-8)
    gtest_discover_tests(${target}
      TEST_PREFIX "${locale}/"
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "LC_ALL=${locale};LANG=${locale};QT_QPA_PLATFORM=offscreen"
                 LABELS ${label}
                 TIMEOUT 300)
  endforeach()
endfunction()

# brettolo_test(FOLDER [CORE] DEPS...): one GoogleTest executable for tests/FOLDER, registered
# with CTest twice: under the C locale and under de_DE.UTF-8, headless. FOLDER may be a
# sub-folder ("arithmetic/host" gives test_arithmetic_host, label arithmetic_host); a
# sub-folder registered before its parent is left out of the parent's executable. With CORE
# the executable runs under a QCoreApplication and links no GUI library: the tests of an
# engine that links runtime_core only.
function(brettolo_test folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CORE" "" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  get_property(registered GLOBAL PROPERTY BRETTOLO_TEST_FOLDERS)
  foreach(other IN LISTS registered)
    string(FIND "${other}" "${folder}/" at)
    if(at EQUAL 0)
      list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${other}/")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY BRETTOLO_TEST_FOLDERS ${folder})
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name ${folder})
  set(target test_${name})
  if(arg_CORE)
    set(support brettolo_test_support_core)
  else()
    set(support brettolo_test_support)
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${support} ${arg_UNPARSED_ARGUMENTS})
  target_compile_definitions(${target} PRIVATE BRETTOLO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  brettolo_discover_tests(${target} ${name})
endfunction()
