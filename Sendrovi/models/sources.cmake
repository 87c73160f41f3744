target_sources(SendroviCore PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AppLanguage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BoardTheme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EngineStrength.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonArrayFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonCoding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LibraryPuzzle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LichessPuzzle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LichessService.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LichessTheme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OnlinePuzzle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PuzzleLibraryStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PuzzleStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Relaunch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpokenChess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainingRecord.cpp
)
# Diagram and puzzle-sheet export, PGN file text, engine installer.
target_sources(SendroviCore PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DiagramBoard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DiagramExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PGNFileText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PuzzleSheetLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIInstaller.cpp
)
