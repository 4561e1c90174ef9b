# Debian's hardening flags, as dpkg-buildflags gives them: stack protector,
# _FORTIFY_SOURCE=2, full RELRO with bind-now (PIE is the compiler's default).
# They apply to every build the .deb may be made from; sanitizer and fuzzing
# builds bring their own checks, and the browser build has no such linker.
option(GERIPPEL_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT GERIPPEL_HARDENING OR GERIPPEL_SANITIZE OR GERIPPEL_WEB)
  return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (dpkg-dev) not found: building without hardening flags")
  return()
endif()

# The build type chooses optimisation and debug info; the source paths stay in
# the debug info as they are.
function(gerippel_buildflags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
      "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
      "DEB_${name}_MAINT_STRIP=-g -O2"
      ${DPKG_BUILDFLAGS} --get ${name}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

gerippel_buildflags(CPPFLAGS cppflags)
gerippel_buildflags(CFLAGS cflags)
gerippel_buildflags(CXXFLAGS cxxflags)
gerippel_buildflags(LDFLAGS ldflags)

# _FORTIFY_SOURCE works only in optimised code (glibc warns otherwise).
add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${cppflags}>"
  "$<$<COMPILE_LANGUAGE:C>:${cflags}>" "$<$<COMPILE_LANGUAGE:CXX>:${cxxflags}>")
add_link_options(${ldflags})
