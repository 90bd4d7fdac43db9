# The checking build: AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer,
# the standard library's bounds checks and the program's own assertions, all turned on
# by -DQS_SANITIZE=ON. With clang the same build also instruments the code for coverage,
# so the fuzz harnesses under tests/fuzz/ link into it (QS_FUZZ).
option(QS_SANITIZE "Build with AddressSanitizer, UndefinedBehaviorSanitizer and bounds checks" OFF)
option(QS_FUZZ "Build the libFuzzer harnesses (needs clang)" OFF)

if(QS_SANITIZE)
  set(QS_SANITIZE_FLAGS
    -fsanitize=address,undefined
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer
    -D_GLIBCXX_ASSERTIONS)
  # Assertions stay on in this build whatever the build type says.
  foreach(config IN ITEMS RELWITHDEBINFO RELEASE MINSIZEREL)
    string(REPLACE "-DNDEBUG" "" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
  add_compile_options(${QS_SANITIZE_FLAGS})
  add_compile_definitions(QS_CHECKING_BUILD)
  add_link_options(-fsanitize=address,undefined)
endif()

if(QS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QS_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT QS_SANITIZE)
    message(FATAL_ERROR "QS_FUZZ goes with QS_SANITIZE=ON")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
