# Shorter builds: each target's sources compiled in batches (a unity build: the
# headers they share are parsed once a batch, not once a file), and mold or lld as the
# linker when installed. QS_UNITY_BUILD=OFF compiles file by file, as a check that
# every source still compiles on its own.
option(QS_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(QS_UNITY_BATCH 8 CACHE STRING "Sources in one batch of a unity build")
if(QS_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${QS_UNITY_BATCH})
endif()

# The linker: mold (fastest), else lld, else the compiler's default.
option(QS_FAST_LINKER "Link with mold or lld when installed" ON)
if(QS_FAST_LINKER)
  find_program(QS_MOLD ld.mold)
  find_program(QS_LLD ld.lld)
  if(QS_MOLD)
    add_link_options(-fuse-ld=mold)
  elseif(QS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
