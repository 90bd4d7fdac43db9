# Hardening of the programs as Debian builds its own (lintian asks for both): the C
# library's checked string and memory calls (_FORTIFY_SOURCE, which needs the
# optimiser), and every symbol bound at start so the relocation table can be made
# read-only (-z now). Not in the checking build, whose sanitizers do their own checks.
option(QS_HARDEN "Build with _FORTIFY_SOURCE=2 and link with -z now" ON)

if(QS_HARDEN AND NOT QS_SANITIZE)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro,-z,now)
endif()
