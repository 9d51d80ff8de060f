# Fails unless the header HEADER declares exactly the functions that the module definition DEF exports.
file(READ "${HEADER}" header)
string(REGEX MATCHALL "WINAPI[ \n]+[A-Za-z0-9_]+\\(" declared "${header}")
list(TRANSFORM declared REPLACE "WINAPI[ \n]+|\\(" "")

file(STRINGS "${DEF}" exported REGEX "^ +[A-Za-z0-9_]+@[0-9]+$")
list(TRANSFORM exported REPLACE " |@[0-9]+" "")

set(only_declared ${declared})
set(only_exported ${exported})
list(REMOVE_ITEM only_declared ${exported})
list(REMOVE_ITEM only_exported ${declared})
if(only_declared OR only_exported)
  message(FATAL_ERROR "quilvo.h and quilvo.def disagree.\n"
                      "Declared but not exported: ${only_declared}\nExported but not declared: ${only_exported}")
endif()
