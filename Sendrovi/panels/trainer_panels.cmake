# The trainer panel and the puzzle library sheets, linked into the application.
add_library(SendroviTrainerPanels STATIC
    ${CMAKE_CURRENT_LIST_DIR}/LibrarySheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadPuzzleByIdSheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SavedPuzzlesSheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TacticsTrainerView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainerPanels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainerPanelTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainingProgressSheet.cpp
)
set_target_properties(SendroviTrainerPanels PROPERTIES AUTOMOC ON)
target_link_libraries(SendroviTrainerPanels PUBLIC SendroviShell)
target_link_libraries(Sendrovi PRIVATE SendroviTrainerPanels)
