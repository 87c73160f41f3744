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
# Compiled on its own where the engine is batched (the sanitizer builds): counted in, it moves
# the batch borders so that SearchEngine.cpp and TreeSearch.cpp, whose file-local constants
# share names, land in one batch.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/SyzygyFileCheck.cpp
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
