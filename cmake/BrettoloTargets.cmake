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
# CTest under the C locale, headless, with the label; the test programs named in
# BRETTOLO_LOCALE_TESTS (tests/CMakeLists.txt says why each is there) also under de_DE.UTF-8.
# The program and its locales are also noted for brettolo_write_test_programs.
function(brettolo_discover_tests target label)
  set(locales C)
  if(target IN_LIST BRETTOLO_LOCALE_TESTS)
    list(APPEND locales de_DE.UTF-8)
  endif()
  list(JOIN locales " " spaced)
  set_property(GLOBAL APPEND PROPERTY BRETTOLO_TEST_PROGRAMS "$<TARGET_FILE:${target}> ${spaced}")
  foreach(locale IN LISTS locales)
    gtest_discover_tests(${target}
      TEST_PREFIX "${locale}/"
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "LC_ALL=${locale};LANG=${locale};QT_QPA_PLATFORM=offscreen"
                 LABELS ${label}
                 TIMEOUT 300)
  endforeach()
endfunction()

# brettolo_write_test_programs(FILE): writes every test program registered so far, one a
# line: its path, then the locales it runs under. The test command (run.sh) runs each program
# as a whole from this list.
function(brettolo_write_test_programs file)
  get_property(programs GLOBAL PROPERTY BRETTOLO_TEST_PROGRAMS)
  list(JOIN programs "\n" lines)
  file(GENERATE OUTPUT ${file} CONTENT "${lines}\n")
endfunction()

# brettolo_test(FOLDER [CORE] DEPS...): one GoogleTest executable for tests/FOLDER, registered
# with CTest by brettolo_discover_tests. FOLDER may be a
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

# brettolo_targets(DIR OUT): the library and program targets defined in DIR and its
# sub-folders.
function(brettolo_targets dir out)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    brettolo_targets(${subdir} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# brettolo_precompile_headers(TARGETS... KEEP_OUT files...): gives each target that compiles at
# least BRETTOLO_PCH_MIN_UNITS files (unity batches, kept-out files and Qt's meta-object file)
# the precompiled library headers of cmake/precompiled_headers.h, the test programs and their
# support libraries GoogleTest's header too. Making the header costs about as much as reading
# the headers in that many files saves; below that a target reads them itself.
set(BRETTOLO_PCH_MIN_UNITS 9)
# Sixteen files a batch: each batch reads the headers and compiles the inline code its files
# share once, so twice as many files a batch take a quarter to a third less compile time than
# eight did; a target of several batches still keeps two cores busy.
set(BRETTOLO_UNITY_BATCH 16)
function(brettolo_precompile_headers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TARGETS;KEEP_OUT")
  list(TRANSFORM arg_KEEP_OUT PREPEND ${PROJECT_SOURCE_DIR}/)
  # A file moved without its line here would silently join a batch again.
  foreach(path IN LISTS arg_KEEP_OUT)
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "Kept out of the batch build, but no such file: ${path}")
    endif()
  endforeach()
  foreach(target IN LISTS arg_TARGETS)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set(batched 0)
    set(alone 1)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.cpp$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE path)
        if(path IN_LIST arg_KEEP_OUT OR NOT CMAKE_UNITY_BUILD)
          math(EXPR alone "${alone} + 1")
        else()
          math(EXPR batched "${batched} + 1")
        endif()
      endif()
    endforeach()
    math(EXPR units "${alone} + (${batched} + ${BRETTOLO_UNITY_BATCH} - 1) / ${BRETTOLO_UNITY_BATCH}")
    if(units LESS BRETTOLO_PCH_MIN_UNITS)
      continue()
    endif()
    set(headers ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.h)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links MATCHES "GTest::|brettolo_test_support")
      list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endforeach()
endfunction()

# brettolo_unity_batches(TARGETS... KEEP_OUT files...): in a unity build (CMAKE_UNITY_BUILD=ON),
# each target's C++ files are compiled in batches of BRETTOLO_UNITY_BATCH by their place in the
# target's list; the files of KEEP_OUT (paths from the source root) are compiled on their own.
# Keeping a file out leaves every other file in its batch, so the list only ever names files
# that clash with a neighbour.
function(brettolo_unity_batches)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TARGETS;KEEP_OUT")
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  list(TRANSFORM arg_KEEP_OUT PREPEND ${PROJECT_SOURCE_DIR}/)
  # A file moved without its line here would silently join a batch again.
  foreach(path IN LISTS arg_KEEP_OUT)
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "Kept out of the batch build, but no such file: ${path}")
    endif()
  endforeach()
  foreach(target IN LISTS arg_TARGETS)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    set(place 0)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE path)
      math(EXPR batch "${place} / ${BRETTOLO_UNITY_BATCH}")
      math(EXPR place "${place} + 1")
      # By its full path: a relative one would be taken from this folder, not the target's, and
      # the file would silently be compiled on its own.
      if(path IN_LIST arg_KEEP_OUT)
        set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      else()
        set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                    PROPERTIES UNITY_GROUP ${target}_${batch})
      endif()
    endforeach()
  endforeach()
endfunction()
