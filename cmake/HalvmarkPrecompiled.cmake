# Precompiled headers: per family of targets, the heavy and stable headers nearly every file of
# the family includes. Qt and the workspace view model dominate what an application file costs
# to compile; the view model is in the set because almost every file of the widget targets
# includes it anyway.
#
# Off by default: with GCC 12 the headers come to 120-240 MB, and restoring one costs a file
# about as much as parsing the headers it replaces (an empty file takes 3-5 s with the core's),
# so the build got no faster. Worth measuring again with another compiler.
#
# halvmark_precompile(target FAMILY)   FAMILY: ENGINE, CORE or WIDGETS
# halvmark_precompile_test(target)     picks the family from what the test links (see below)

option(HALVMARK_PRECOMPILED_HEADERS "Build with precompiled headers" OFF)

set(HALVMARK_PCH_STD
    <algorithm> <array> <atomic> <chrono> <cstdint> <functional> <map> <memory> <mutex>
    <optional> <set> <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>)
set(HALVMARK_PCH_QT_CORE
    <QByteArray> <QColor> <QCoreApplication> <QDateTime> <QDir> <QFile> <QImage> <QObject>
    <QPointer> <QSettings> <QString> <QStringList> <QTimer> <QUuid> <QVariant>)
set(HALVMARK_PCH_QT_WIDGETS
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QHBoxLayout> <QLabel>
    <QLineEdit> <QPainter> <QPushButton> <QScrollArea> <QToolButton> <QVBoxLayout> <QWidget>)

set(HALVMARK_PCH_ENGINE ${HALVMARK_PCH_STD})
set(HALVMARK_PCH_CORE ${HALVMARK_PCH_STD} ${HALVMARK_PCH_QT_CORE} [["viewmodel/SolverViewModel.h"]])
set(HALVMARK_PCH_WIDGETS ${HALVMARK_PCH_CORE} ${HALVMARK_PCH_QT_WIDGETS})

function(halvmark_precompile target family)
    if(HALVMARK_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${HALVMARK_PCH_${family}})
    endif()
endfunction()

# One precompiled header per family for all test executables: a target that is never linked
# compiles it with the flags the tests of that family share, and every test reuses it.
set(HALVMARK_TEST_PCH_ENGINE_LIBS SendroviEngine)
set(HALVMARK_TEST_PCH_CORE_LIBS SendroviCore Qt6::Gui Qt6::Network)
set(HALVMARK_TEST_PCH_WIDGETS_LIBS SendroviShell Qt6::Test)
set(HALVMARK_TEST_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

function(halvmark_test_pch_target family out)
    set(pch_target halvmark_test_pch_${family})
    string(TOLOWER ${pch_target} pch_target)
    if(NOT TARGET ${pch_target})
        set(source ${CMAKE_BINARY_DIR}/${pch_target}.cpp)
        if(NOT EXISTS ${source})
            file(WRITE ${source} "int main() { return 0; }\n")
        endif()
        add_executable(${pch_target} EXCLUDE_FROM_ALL ${source})
        target_link_libraries(${pch_target} PRIVATE ${HALVMARK_TEST_PCH_${family}_LIBS}
                                                    GTest::gtest GTest::gmock)
        set(headers ${HALVMARK_TEST_PCH_GTEST} ${HALVMARK_PCH_${family}})
        if(family STREQUAL "WIDGETS")
            list(APPEND headers <QTest>)
        endif()
        target_precompile_headers(${pch_target} PRIVATE ${headers})
    endif()
    set(${out} ${pch_target} PARENT_SCOPE)
endfunction()

# Widget tests (they link the shell, the panels or the kit), core tests (they link the
# application core) and engine tests (only the engine library) each reuse their family's
# header; any other test compiles without one.
function(halvmark_precompile_test target)
    if(NOT HALVMARK_PRECOMPILED_HEADERS)
        return()
    endif()
    set(libs ${ARGN})
    if(SendroviShell IN_LIST libs OR SendroviPanels IN_LIST libs OR SendroviKit IN_LIST libs)
        set(family WIDGETS)
    elseif(SendroviCore IN_LIST libs)
        set(family CORE)
    elseif(libs STREQUAL "SendroviEngine")
        set(family ENGINE)
    else()
        return()
    endif()
    halvmark_test_pch_target(${family} pch_target)
    target_precompile_headers(${target} REUSE_FROM ${pch_target})
endfunction()
