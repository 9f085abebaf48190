# Run by the install (install(CODE) includes it) first and last: every folder the install makes
# is open to every user (755), whatever the installer's umask (a root whose umask is 077 would
# leave each to root alone, since the folders are made through the umask). Folders that were
# there before are left as they are. The files keep the modes the install gives them (644, 755).
# VORLAN_FOLDER_STEP is "before" (the folders on the way to each destination in
# VORLAN_INSTALL_FOLDERS that are not there yet are noted) or "after" (those and every folder
# under the editor's own folders, VORLAN_OWN_FOLDERS, are opened).
set(open_folder OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
function(vorlan_installed out relative)
  if(IS_ABSOLUTE "${relative}")
    set(${out} "$ENV{DESTDIR}${relative}" PARENT_SCOPE)
  else()
    set(${out} "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${relative}" PARENT_SCOPE)
  endif()
endfunction()
if(VORLAN_FOLDER_STEP STREQUAL "before")
  set(VORLAN_FOLDERS_MADE "")
  foreach(folder IN LISTS VORLAN_INSTALL_FOLDERS)
    vorlan_installed(at "${folder}")
    while(NOT EXISTS "${at}" AND NOT at STREQUAL "/" AND NOT at STREQUAL "")
      list(APPEND VORLAN_FOLDERS_MADE "${at}")
      get_filename_component(at "${at}" DIRECTORY)
    endwhile()
  endforeach()
else()
  foreach(folder IN LISTS VORLAN_FOLDERS_MADE)
    if(IS_DIRECTORY "${folder}")
      file(CHMOD "${folder}" PERMISSIONS ${open_folder})
    endif()
  endforeach()
  foreach(folder IN LISTS VORLAN_OWN_FOLDERS)
    vorlan_installed(at "${folder}")
    if(IS_DIRECTORY "${at}")
      file(CHMOD_RECURSE "${at}" DIRECTORY_PERMISSIONS ${open_folder})
    endif()
  endforeach()
endif()
