# Build speed: every library and every test program is compiled as a few large "unity" files
# (batches of sources, so the Qt and standard headers are parsed once per batch and not once per
# file) on top of a precompiled header of the headers nearly every file includes.
# A touched file rebuilds its whole batch, so the batch size trades a clean build against an
# incremental one; ZULPAS_UNITY=OFF turns the batching off (e.g. to check a file on its own).
# Measured with scripts/buildtime -j 8 (CPU of a clean build / rebuild after touching a db file):
# batches of 4: 241 s / 2.8 s, 8: 207 s / 4.4 s, 16: 178 s / 6.2 s; libraries 16 and tests 8:
# 186 s / 4.8 s, and a touched test file rebuilds 8 test files (about 7 s). Without the
# precompiled header: 282 s; with one per target instead of one shared: 268 s.
option(ZULPAS_UNITY "Compile sources in unity batches" ON)
set(ZULPAS_UNITY_BATCH 16 CACHE STRING "Sources per unity batch of the libraries")
set(ZULPAS_TEST_UNITY_BATCH 8 CACHE STRING "Sources per unity batch of the test programs")
option(ZULPAS_PCH "Precompile the common Qt and standard headers" ON)
# Folders whose sources are compiled one by one even with ZULPAS_UNITY on, so that a source
# that misses an include of its own fails to compile there (inside a batch the sources before
# it would lend it theirs). Library folders by name ("db"), test folders as "tests/<name>"
# ("tests/payroll/core").
set(ZULPAS_UNITY_OFF_FOLDERS "" CACHE STRING "Folders compiled without unity batches")

# Headers (nearly) every source of the libraries includes.
set(ZULPAS_PCH_HEADERS
    <QtGlobal> <QString> <QStringView> <QStringList> <QByteArray> <QList> <QMap> <QHash>
    <QVariant> <QDate> <QDateTime>
    <algorithm> <array> <functional> <map> <memory> <optional> <utility> <vector>)

# One precompiled header serves all libraries (built with the first, zulpas_platform) and one
# serves all test programs (built with zulpas_testsupport): each precompiled header costs about
# as much as compiling two batches, and the targets' flags agree where it matters (GCC checks,
# -Winvalid-pch reports a header it cannot use).
if(ZULPAS_PCH)
  add_compile_options(-Winvalid-pch)
endif()

# zulpas_speed_up(<target> <batch size> <target that owns the precompiled header>)
# The batches are written here and not by CMake's UNITY_BUILD, which includes each source by
# its absolute path: __FILE__ (in test and assertion messages) would then hold the checkout's
# path, and a second clone would miss the compiler cache. These batches include each source
# relative to the checkout, found through the checkout's include directory.
function(zulpas_speed_up target batch owner)
  string(REGEX REPLACE "^zulpas_" "" folder ${target})
  string(REGEX REPLACE "^tests_" "tests/" folder ${folder})
  # Test programs of subfolders: tests_payroll_base compiles tests/payroll/base.
  string(REPLACE "_" "/" folder ${folder})
  if(ZULPAS_UNITY AND NOT folder IN_LIST ZULPAS_UNITY_OFF_FOLDERS)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(FILTER sources INCLUDE REGEX "^${CMAKE_SOURCE_DIR}/")
    list(LENGTH sources count)
    if(batch LESS 1)
      set(batch ${count})
    endif()
    # The sources spread evenly over as few batches as the batch size allows: 17 sources in
    # batches of 8 make batches of 6, 6 and 5, not 8, 8 and 1, so no batch pays the headers for
    # a source or two and the parallel build ends without one long batch at its tail.
    math(EXPR batches "(${count} + ${batch} - 1) / ${batch}")
    set(index 0)
    set(number 0)
    while(number LESS batches)
      math(EXPR end "(${number} + 1) * ${count} / ${batches}")
      set(content "// Generated: one batch of ${target}'s sources, compiled as one file.\n")
      while(index LESS end)
        list(GET sources ${index} source)
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
        string(APPEND content "#include \"${relative}\"\n")
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                    PROPERTIES HEADER_FILE_ONLY ON)
        math(EXPR index "${index} + 1")
      endwhile()
      set(unity ${CMAKE_BINARY_DIR}/unity/${target}/unity_${number}.cpp)
      # Written only when the content changes, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${unity} CONTENT "${content}" @ONLY)
      target_sources(${target} PRIVATE ${unity})
      math(EXPR number "${number} + 1")
    endwhile()
  endif()
  if(ZULPAS_PCH)
    if(target STREQUAL owner)
      target_precompile_headers(${target} PRIVATE ${ZULPAS_PCH_HEADERS} ${ARGN})
    else()
      target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
  endif()
endfunction()

# zulpas_module(<folder> DEPS <libs...> [EXCLUDE <files...>])
# Builds every source of <folder> (recursively) into the static library zulpas_<folder>.
# New files are picked up on the next build without editing any CMake file.
function(zulpas_module folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/${excluded})
  endforeach()
  set(target zulpas_${folder})
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/empty/${folder}_empty.cpp)
    # Written only when the content changes, as the unity batches are.
    file(CONFIGURE OUTPUT ${stub} CONTENT "// ${folder} holds no sources yet\n" @ONLY)
    set(sources ${stub})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  # Whether the library brings Qt Widgets along, so that its tests start a widget application.
  set(widgets OFF)
  foreach(dep IN LISTS ARG_DEPS)
    if(dep STREQUAL "Qt6::Widgets" OR dep STREQUAL "Qt6::PrintSupport")
      set(widgets ON)
    elseif(dep MATCHES "^zulpas_")
      get_target_property(dep_widgets ${dep} ZULPAS_WIDGETS)
      if(dep_widgets)
        set(widgets ON)
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES ZULPAS_WIDGETS ${widgets})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count GREATER 1)
    get_property(owner GLOBAL PROPERTY ZULPAS_PCH_LIBRARY)
    if(NOT owner)
      set(owner ${target})
      set_property(GLOBAL PROPERTY ZULPAS_PCH_LIBRARY ${target})
    endif()
    zulpas_speed_up(${target} ${ZULPAS_UNITY_BATCH} ${owner})
  endif()
endfunction()

# zulpas_tests(<folder> LIBS <libs...>)
# All tests/<folder>/*Test.cpp form one test program, tests_<folder> (also the target that
# builds just them; a folder "payroll/base" gives tests_payroll_base). CTest lists each test
# case by name, labelled <folder> and, for a subfolder, each folder above it too ("payroll/base"
# and "payroll"); the list is read from the program when the tests run, so building runs
# nothing. A folder without tests yet adds nothing.
function(zulpas_tests folder)
  cmake_parse_arguments(ARG "SERIAL" "" "LIBS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*Test.cpp)
  if(NOT test_sources)
    return()
  endif()
  # Tests of libraries without widgets run on a GUI application, so they need no Qt Widgets.
  set(support zulpas_testsupport)
  foreach(lib IN LISTS ARG_LIBS)
    if(lib MATCHES "^zulpas_")
      get_target_property(lib_widgets ${lib} ZULPAS_WIDGETS)
      if(lib_widgets)
        set(support zulpas_testsupport_widgets)
      endif()
    endif()
  endforeach()
  string(REPLACE "/" "_" name "tests_${folder}")
  add_executable(${name} ${test_sources})
  target_link_libraries(${name} PRIVATE ${support} ${ARG_LIBS})
  zulpas_speed_up(${name} ${ZULPAS_TEST_UNITY_BATCH} zulpas_testsupport)
  # Fixtures live in anonymous namespaces; inside a unity batch GCC takes the test file for a
  # header and warns that the generated test classes derive from them.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  # Each property value must be a single list item here (the discovery script splits lists),
  # hence one variable through ENVIRONMENT and the other through ENVIRONMENT_MODIFICATION.
  # A test that waits for a window nobody answers fails after ten minutes instead of holding
  # the whole run.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${folder} TIMEOUT 600 RUN_SERIAL ${ARG_SERIAL}
                                  ENVIRONMENT QT_QPA_PLATFORM=offscreen
                       ENVIRONMENT_MODIFICATION ZULPAS_TEST_DATA=set:${CMAKE_SOURCE_DIR}/tests/data)
  # The labels of the folders above: set after the discovered tests are read, as a list would
  # be split on the way through the discovery script.
  if(folder MATCHES "/")
    set(labels ${folder})
    set(parent ${folder})
    while(parent MATCHES "/")
      string(REGEX REPLACE "/[^/]*$" "" parent ${parent})
      list(APPEND labels ${parent})
    endwhile()
    set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
    file(CONFIGURE OUTPUT ${labels_file} CONTENT "if(${name}_TESTS)
  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${labels}\")
endif()
" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
  endif()
endfunction()
