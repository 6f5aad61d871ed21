# Our own code builds with every warning as an error; third-party headers are
# included as system headers, so their warnings stay theirs.
function(kv_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports -Wrestrict inside std::string's own operator+ at -O3
  # (a false positive of the compiler, not of our code).
  # Two branches that do the same are a rule stated twice or a slip of the
  # pen; GCC alone can tell.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wduplicated-branches)
  endif()
endfunction()

# The rules compute in double precision in a written order that the game's
# results depend on: no fused multiply-add, no reassociation.
function(kv_rules_defaults target)
  kv_target_defaults(${target})
  target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
endfunction()

# A library folder may still be empty while its first sources are written.
function(kv_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "namespace { [[maybe_unused]] int kvEmptyLibrary = 0; }\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  kv_rules_defaults(${name})
endfunction()
