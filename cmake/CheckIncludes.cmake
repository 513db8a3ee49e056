# Fails when an include under src/ points the wrong way. Includes point one way:
#   velto <- scripting/core <- the subsystems <- scripting/startup, publishing <- apps
# Run as: cmake -DSOURCE=<src folder> -P CheckIncludes.cmake

# The folders that a file may include from, by where the file is; the first match decides.
set(allowed_velto "velto/")
set(allowed_scripting/core "velto/|scripting/core/")
# What no file below the top may include.
set(top "scripting/startup/|publishing/|apps/")
set(top_folders "scripting/startup/|publishing/")

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(faults "")
foreach(file IN LISTS files)
  # Spaces, and angle brackets around one of our own headers, include the same file, so they count.
  file(STRINGS ${SOURCE}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included "${line}")
    set(wrong FALSE)
    if(line MATCHES "include[ \t]*<" AND NOT EXISTS ${SOURCE}/${included})
      continue()
    endif()
    if(file MATCHES "^velto/")
      if(NOT included MATCHES "^(${allowed_velto})")
        set(wrong TRUE)
      endif()
    elseif(file MATCHES "^scripting/core/")
      if(NOT included MATCHES "^(${allowed_scripting/core})")
        set(wrong TRUE)
      endif()
    elseif(NOT file MATCHES "^(${top_folders})" AND included MATCHES "^(${top})")
      set(wrong TRUE)
    endif()
    if(wrong)
      string(APPEND faults "\n  src/${file} includes ${included}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "These includes point up, against docs/architecture.md:${faults}")
endif()
