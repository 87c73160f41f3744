# The screenshots program: built with the tests, run by scripts/screenshots.sh under Xvfb.
if(TARGET SendroviShell)
    add_executable(halvmark-screenshots ${CMAKE_CURRENT_LIST_DIR}/screenshots/ScreenshotsMain.cpp)
    target_link_libraries(halvmark-screenshots PRIVATE SendroviShell)
    if(TARGET SendroviPanels)
        target_link_libraries(halvmark-screenshots PRIVATE SendroviPanels)
        target_compile_definitions(halvmark-screenshots PRIVATE HALVMARK_WITH_PANELS=1)
    endif()
    target_compile_definitions(halvmark-screenshots PRIVATE
        HALVMARK_VERSION="${PROJECT_VERSION}" HALVMARK_BINARY_DIR="${CMAKE_BINARY_DIR}")
endif()
# The trainer panels and their sheets.
if(TARGET halvmark-screenshots AND TARGET SendroviPanels)
    target_sources(halvmark-screenshots PRIVATE
        ${CMAKE_CURRENT_LIST_DIR}/screenshots/TrainerScreenshots.cpp
        ${CMAKE_CURRENT_LIST_DIR}/LoopbackHttpServer.cpp)
    target_link_libraries(halvmark-screenshots PRIVATE SendroviPanels)
    target_include_directories(halvmark-screenshots PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    set_target_properties(halvmark-screenshots PROPERTIES AUTOMOC ON)
endif()
