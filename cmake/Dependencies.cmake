# Finds the target builds that tools/setup.sh leaves in its cache folder.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(_cache $ENV{XDG_CACHE_HOME})
else()
  set(_cache $ENV{HOME}/.cache)
endif()
set(QUON_DEPS ${_cache}/quon-deps CACHE PATH "Folder of the target builds made by tools/setup.sh")

# wxWidgets, through its own wx-config.
set(_wxconfig ${QUON_DEPS}/wx-i686-w64-mingw32/bin/wx-config)
if(NOT EXISTS ${_wxconfig})
  message(FATAL_ERROR "wxWidgets for the target is missing: run tools/setup.sh")
endif()
execute_process(COMMAND ${_wxconfig} --cxxflags OUTPUT_VARIABLE _wxcflags
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${_wxconfig} --libs core,base OUTPUT_VARIABLE _wxlibs
                OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(_wxcflags UNIX_COMMAND "${_wxcflags}")
separate_arguments(_wxlibs UNIX_COMMAND "${_wxlibs}")
add_library(wx::core INTERFACE IMPORTED)
set(_wxincs "")
set(_wxdefs "")
set(_wxopts "")
foreach(_flag IN LISTS _wxcflags)
  if(_flag MATCHES "^-I(.*)")
    list(APPEND _wxincs ${CMAKE_MATCH_1})
  elseif(_flag MATCHES "^-D(.*)")
    list(APPEND _wxdefs ${CMAKE_MATCH_1})
  else()
    list(APPEND _wxopts ${_flag})
  endif()
endforeach()
# The toolkit's headers are not ours to keep warning-free.
set_target_properties(wx::core PROPERTIES
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${_wxincs}"
  INTERFACE_INCLUDE_DIRECTORIES "${_wxincs}"
  INTERFACE_COMPILE_DEFINITIONS "${_wxdefs}"
  INTERFACE_COMPILE_OPTIONS "${_wxopts}"
  INTERFACE_LINK_LIBRARIES "${_wxlibs}")

# Google Benchmark, built for the target by the setup script.
set(benchmark_DIR ${QUON_DEPS}/benchmark-i686-w64-mingw32/lib/cmake/benchmark)

# GoogleTest from the sources Debian installs, built with this toolchain.
set(QUON_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
