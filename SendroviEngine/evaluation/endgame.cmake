target_sources(SendroviEngine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BoardSymmetry.h
    ${CMAKE_CURRENT_LIST_DIR}/EndgameTablebase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FourManRetrograde.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FourManTables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyzygyFileCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyzygyTablebase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TablebaseMaterial.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ThreeManRetrograde.cpp
)
