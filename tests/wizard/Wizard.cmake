# The driver of the input sheets' tests, shared by the test executables of the input dialogs:
# a user's typing and clicking, the frame and view around a sheet, screenshots, and a walk that
# checks what Cancel gives back.
function(vemo_use_wizard_driver target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/wizard/SheetDriver.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/wizard/CancelWalk.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/wizard/WizardTestWindows.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/ui/QtTestApplication.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/wizard)
  target_compile_definitions(${target} PRIVATE
    VEMO_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
endfunction()
