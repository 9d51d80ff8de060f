# Prints the size of the DLL beside its goal, the way the benchmark programs print their ratios.
#
#   cmake -DDLL=Quilvo.dll -P dll_size.cmake
set(name "the stripped DLL, in megabytes of 1000000 bytes")
set(goal 150)  # in hundredths
file(SIZE "${DLL}" size)
math(EXPR hundredths "(${size} + 5000) / 10000")
math(EXPR whole "${hundredths} / 100")
math(EXPR fraction "${hundredths} % 100 + 100")
string(SUBSTRING "${fraction}" 1 2 fraction)
set(verdict met)
if(hundredths GREATER goal)
  set(verdict MISSED)
endif()
string(LENGTH "${name}" length)
math(EXPR padding "60 - ${length}")
string(REPEAT " " ${padding} spaces)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${name}${spaces}    ${whole}.${fraction}  (goal 1.50 or less)  ${verdict}")
