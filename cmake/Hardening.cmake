# The hardening every program of the project gets on ELF systems with GCC or Clang, unless
# BARVOHM_HARDENING is off: stack protector and stack clash protection, control-flow protection
# where the processor has it, checked string and memory functions where the code is optimised,
# read-only relocations bound at start, and position-independent executables. Each flag is
# checked first, so that a compiler or processor without it builds all the same.
option(BARVOHM_HARDENING "Compile and link the programs with the hardening flags" ON)
if(NOT BARVOHM_HARDENING OR WIN32 OR APPLE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "BARVOHM_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        add_compile_options(${flag})
    endif()
endforeach()
# Unoptimised, the checks are not made and the compiler says so. A level given with the flags
# (Debian's package build gives one) is left as it is.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

check_linker_flag(CXX "LINKER:-z,relro,-z,now" BARVOHM_HAS_BIND_NOW)
if(BARVOHM_HAS_BIND_NOW)
    add_link_options("LINKER:-z,relro,-z,now")
endif()

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
