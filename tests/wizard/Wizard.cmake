# The driver of the input sheets' tests, shared by the test executables of the input dialogs:
# a user's typing and clicking, the frame and view around a sheet, a walk through a sheet's
# pages, and screenshots.
function(vemo_use_wizard_driver target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/wizard/driver/SheetDriver.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/wizard/driver/WizardTestWindows.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/wizard/driver/CancelWalk.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/platform/ui/QtTestApplication.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/wizard/driver)
  target_compile_definitions(${target} PRIVATE
    VEMO_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
endfunction()
