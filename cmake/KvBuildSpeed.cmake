# Precompiled headers. Reading the Qt and GoogleTest headers is most of the
# time of compiling a screen or a test: each group of targets reads them once.
# Only system headers go in, so a change to our own headers rebuilds no more
# than it did without them.
option(KV_PRECOMPILED_HEADERS "Precompile the Qt, GoogleTest and standard headers" ON)

set(KV_PCH_STD <algorithm> <array> <cstdint> <filesystem> <functional> <memory> <optional>
    <string> <vector>)
set(KV_PCH_WIDGETS ${KV_PCH_STD} <QApplication> <QCheckBox> <QCloseEvent> <QDialog> <QLabel>
    <QLineEdit> <QListWidget> <QMouseEvent> <QPainter> <QPointer> <QPushButton> <QScrollBar>
    <QString> <QStringList> <QTimer> <QWidget>)

# kv_precompile(TARGET HEADERS...) gives TARGET its own precompiled header;
# kv_precompile_reuse(TARGET FROM) has TARGET use FROM's, which needs the
# same compiler options (the same defaults, the same sanitizers).
function(kv_precompile target)
  if(KV_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

function(kv_precompile_reuse target from)
  if(KV_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# The test programs compile their files a batch at a time (a unity build):
# every helper at file level needs a name no other file of the same program
# uses.
option(KV_UNITY_BUILD "Compile the test programs' files in batches" ON)

# The test programs' own files (not the libraries they test, not the game, not
# the benchmarks) build at a lower optimisation level in optimised builds:
# their speed hardly matters, and at -O3 they take most of a clean build's
# time. NDEBUG stays as the build type sets it. Empty: the build type's level.
set(KV_TEST_OPTIMIZATION "-O1" CACHE STRING
    "Optimisation of the tests' own files in optimised builds, e.g. -O1 (empty: as the build type)")

function(kv_test_optimization target)
  if(KV_TEST_OPTIMIZATION)
    target_compile_options(${target} PRIVATE
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${KV_TEST_OPTIMIZATION}>)
  endif()
endfunction()
