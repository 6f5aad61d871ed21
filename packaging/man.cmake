# Writes a gzipped section-6 man page from a program's own --help:
#   cmake -DHELP2MAN=... -DGZIP=... -DPROGRAM=... -DNAME=... -DSUMMARY=... -DVERSION=...
#         -DINCLUDE=file.h2m -DOUT=name.6.gz [-DSUBCOMMANDS=ON] -P man.cmake
# With SUBCOMMANDS each command listed in the program's help ("  name  text")
# gets a subsection holding its own --help.
set(include_file ${OUT}.h2m)
file(READ ${INCLUDE} include_text)
if(SUBCOMMANDS)
  execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed")
  endif()
  string(REGEX MATCHALL "\n  [a-z]+  " commands "${help}")
  string(APPEND include_text "\n[COMMANDS]\n")
  foreach(c ${commands})
    string(STRIP "${c}" c)
    execute_process(COMMAND ${PROGRAM} ${c} --help OUTPUT_VARIABLE text RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${PROGRAM} ${c} --help failed")
    endif()
    # Plain text for roff: backslashes doubled, no line may start a request.
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    string(APPEND include_text ".SS ${c}\n.nf\n${text}.fi\n")
  endforeach()
endif()
file(WRITE ${include_file} "${include_text}")
get_filename_component(page ${OUT} NAME_WLE)
get_filename_component(dir ${OUT} DIRECTORY)
execute_process(
  COMMAND ${HELP2MAN} --no-info --section=6 --name=${SUMMARY} --version-string=${VERSION}
          --include=${include_file} --output=${dir}/${page} ${PROGRAM}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man failed for ${PROGRAM}")
endif()
# -n: no name or time stamp in the archive, so the page is the same every build.
execute_process(COMMAND ${GZIP} -9nf ${dir}/${page} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip failed for ${page}")
endif()
