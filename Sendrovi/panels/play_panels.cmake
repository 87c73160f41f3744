# The play, analysis and editor panels and the PGN sheets, built into the shell library.
find_package(Qt6 6.4 REQUIRED COMPONENTS Charts)
target_sources(SendroviShell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BoardEditorControlsView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EvaluationChartView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlowLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameAnalysisSheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelFormatting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelKit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelSymbolDrawings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PGNGamePickerSheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PGNSheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayEngineControlsView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayPanelSlots.cpp
)
target_link_libraries(SendroviShell PUBLIC Qt6::Charts)
