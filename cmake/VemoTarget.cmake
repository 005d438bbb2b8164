# Common compile settings of every project target.
function(vemo_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VEMO_SANITIZE OR VEMO_FUZZ_ACTIVE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(VEMO_FUZZ_ACTIVE)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# Every test process binds dialog controls strictly: a binding to a control that the dialog does
# not have throws instead of losing an input without a sign.
set(VEMO_STRICT_BINDINGS_PROPERTY ENVIRONMENT_MODIFICATION "VEMO_STRICT_BINDINGS=set:1")

# A test executable of one folder, registered with CTest.
function(vemo_add_test_executable target)
  add_executable(${target} ${ARGN})
  vemo_target_settings(${target})
  target_link_libraries(${target} PRIVATE GTest::gtest_main GTest::gmock)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                  ${VEMO_STRICT_BINDINGS_PROPERTY})
  # The program once more as a whole, in a few fixed shuffled orders: a test that leaves
  # something behind for the next one of the same process shows only when they share one.
  foreach(seed IN LISTS VEMO_SHUFFLE_SEEDS)
    add_test(NAME ${target}.Shuffled.${seed}
             COMMAND ${target} --gtest_shuffle --gtest_random_seed=${seed})
    set_tests_properties(${target}.Shuffled.${seed} PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS shuffled
                         ${VEMO_STRICT_BINDINGS_PROPERTY})
  endforeach()
endfunction()

# The .cpp files of the calling folder and of the rooms (its sub-folders) named.
function(vemo_folder_sources out)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(room IN LISTS ARGN)
    file(GLOB room_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp)
    list(APPEND sources ${room_sources})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the .cpp files of the calling folder (its sub-folders are their own,
# except the ROOMS named, whose files the library takes as well).
# A folder that has no source yet gives an interface target, so dependents link all the same.
function(vemo_add_folder_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS;ROOMS" ${ARGN})
  vemo_folder_sources(sources ${ARG_ROOMS})
  if(sources)
    add_library(${target} STATIC ${sources})
    vemo_target_settings(${target})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# The test executable of a tests/<folder>: every .cpp there and in the ROOMS named (the rooms of
# the code it tests), linked to the given libraries.
function(vemo_add_folder_tests target)
  cmake_parse_arguments(ARG "" "" "DEPENDS;ROOMS" ${ARGN})
  vemo_folder_sources(sources ${ARG_ROOMS})
  if(NOT sources)
    return()
  endif()
  vemo_add_test_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS})
  target_compile_definitions(${target} PRIVATE
    VEMO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    VEMO_PROGRAM_DIR="${VEMO_PROGRAM_DIR}")
endfunction()

# The tests of a folder once more with the process in a decimal-comma locale, as a user's
# desktop may start the programs (scripts/setup makes de_DE.UTF-8).
function(vemo_add_decimal_comma_tests target)
  if(TARGET ${target})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 TEST_PREFIX "DecimalComma."
                         TEST_LIST ${target}_DECIMAL_COMMA_TESTS
                         PROPERTIES ENVIRONMENT "VEMO_TEST_LOCALE=de_DE.UTF-8"
                                    ${VEMO_STRICT_BINDINGS_PROPERTY})
  endif()
endfunction()

# The drawings (*.cpp) and dialog templates (dialogs/*.dlg) of an input-dialog folder's
# resources/<folder>, built into its library.
function(vemo_add_input_resources target folder)
  set(pictures ${PROJECT_SOURCE_DIR}/resources/${folder})
  file(GLOB drawings CONFIGURE_DEPENDS ${pictures}/*.cpp)
  target_sources(${target} PRIVATE ${drawings})
  target_link_libraries(${target} PUBLIC vemo_pictures)
  file(GLOB templates CONFIGURE_DEPENDS ${pictures}/dialogs/*.dlg)
  qt_add_resources(${target} ${target}_resources PREFIX / BASE ${pictures} FILES ${templates})
endfunction()
