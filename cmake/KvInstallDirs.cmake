# Where an install puts the game. Debian and most distributions keep games'
# programs in a games folder of their own (/usr/games) and the data beside
# the other shared data; the program finds its data through the relative path
# from its own folder, so a package can be installed under any prefix.
include(GNUInstallDirs)
set(KV_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the game's programs, relative to the prefix")
set(KV_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/korvanth")
# The application's id: desktop entry, icon, AppStream data and MIME package.
set(KV_APP_ID "org.korvanth.Korvanth")
foreach(dir GAMESDIR DATADIR)
  if(IS_ABSOLUTE "${KV_INSTALL_${dir}}")
    set(kv_full_${dir} "${KV_INSTALL_${dir}}")
  else()
    set(kv_full_${dir} "${CMAKE_INSTALL_PREFIX}/${KV_INSTALL_${dir}}")
  endif()
endforeach()
file(RELATIVE_PATH KV_DATA_FROM_PROGRAM "${kv_full_GAMESDIR}" "${kv_full_DATADIR}")
