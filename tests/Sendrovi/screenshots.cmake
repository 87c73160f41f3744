# The screenshots program: built with the tests, run by scripts/screenshots.sh under Xvfb.
add_executable(halvmark-screenshots
    ${CMAKE_CURRENT_LIST_DIR}/screenshots/ScreenshotsMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screenshots/TrainerScreenshots.cpp)
target_link_libraries(halvmark-screenshots PRIVATE
    SendroviPanels SendroviShell SendroviTestSupport)
target_compile_definitions(halvmark-screenshots PRIVATE
    HALVMARK_VERSION="${PROJECT_VERSION}" HALVMARK_BINARY_DIR="${CMAKE_BINARY_DIR}")
if(HALVMARK_TEST_LABEL)
    set_target_properties(halvmark-screenshots PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
