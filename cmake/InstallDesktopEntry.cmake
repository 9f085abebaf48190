# Run by the install (install(CODE) includes it), once the prefix is known: the desktop entry
# names the executable by its installed path, the prefix as the install was given it
# (cmake --install BUILD --prefix PREFIX), since a prefix's bin folder is on no user's PATH.
# The path is one quoted argument, escaped as the desktop entry rules ask (a space, a quote,
# a dollar sign; a backslash twice, once for the argument and once for the file's text).
# The entry is made in a folder of its own for each prefix under VORLAN_DESKTOP_MADE, so installs
# of one build into two prefixes at once never take each other's.
# Expects VORLAN_DESKTOP_IN, VORLAN_DESKTOP_MADE, VORLAN_BINDIR and VORLAN_APPLICATIONS_DIR.
if(IS_ABSOLUTE "${VORLAN_BINDIR}")
  set(executable "${VORLAN_BINDIR}/vorlan-editor")
else()
  set(executable "${CMAKE_INSTALL_PREFIX}/${VORLAN_BINDIR}/vorlan-editor")
endif()
string(REPLACE "\\" "\\\\" quoted "${executable}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(VORLAN_EXEC "\"${quoted}\"")
string(MD5 for_prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(made "${VORLAN_DESKTOP_MADE}/${for_prefix}/vorlan-editor.desktop")
configure_file("${VORLAN_DESKTOP_IN}" "${made}" @ONLY)
if(IS_ABSOLUTE "${VORLAN_APPLICATIONS_DIR}")
  set(destination "${VORLAN_APPLICATIONS_DIR}")
else()
  set(destination "${CMAKE_INSTALL_PREFIX}/${VORLAN_APPLICATIONS_DIR}")
endif()
file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${made}")
