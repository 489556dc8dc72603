include_guard(GLOBAL)
# velmora_write_qrc(<output> <prefix> [<alias> <file>]...)
# Writes a resource collection listing each file under its alias below prefix; the file is
# rewritten only when its text changes, so an unchanged list triggers no rebuild.
function(velmora_write_qrc output prefix)
  set(text "<RCC>\n  <qresource prefix=\"${prefix}\">\n")
  set(entries ${ARGN})
  while(entries)
    list(POP_FRONT entries alias file)
    string(APPEND text "    <file alias=\"${alias}\">${file}</file>\n")
  endwhile()
  string(APPEND text "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY)
endfunction()
