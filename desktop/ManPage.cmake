# Writes the manual page from what the built program prints for --help, so
# the two never disagree, and its gzip -9n copy for installation.
#   cmake -DPROGRAM=<vandrel-pack> -DOUTPUT=<vandrel-pack.6> -DVERSION=<x.y> -DDATE=<yyyy-mm-dd> -P ManPage.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable PROGRAM OUTPUT VERSION DATE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ManPage.cmake needs -D${variable}=")
    endif()
endforeach()

# No display: --help must answer without one.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ASAN_OPTIONS=detect_leaks=0 ${PROGRAM} --help
    OUTPUT_VARIABLE help
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help ended with ${status}")
endif()

# Text for roff: a backslash doubled, every hyphen a plain minus (they are
# options and command names), a line never starting with a control character.
function(roff_text text result)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The help's parts: "Usage: ...", the description up to a blank line, then
# "Options:" and one entry per option, its description continued on lines
# indented past the option column.
string(REPLACE "\n" ";" lines "${help}")
set(description "")
set(options "")
set(part usage)
set(entry "")
foreach(line IN LISTS lines)
    if(part STREQUAL "usage")
        set(part description)
    elseif(part STREQUAL "description")
        if(line STREQUAL "")
            set(part blank)
        else()
            string(APPEND description " ${line}")
        endif()
    elseif(line STREQUAL "Options:")
        set(part options)
    elseif(part STREQUAL "options" AND line MATCHES "^  (-[^ ].*[^ ])  +([^ ].*)$")
        list(APPEND options "${entry}")
        set(entry "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
    elseif(part STREQUAL "options" AND line MATCHES "^ +([^ ].*)$")
        string(APPEND entry " ${CMAKE_MATCH_1}")
    endif()
endforeach()
list(APPEND options "${entry}")
list(FILTER options EXCLUDE REGEX "^$")
string(STRIP "${description}" description)
if(description STREQUAL "" OR NOT options)
    message(FATAL_ERROR "${PROGRAM} --help printed no description or no options:\n${help}")
endif()

# The name line is the description's first clause.
string(REGEX REPLACE ":.*" "" summary "${description}")
string(SUBSTRING "${summary}" 0 1 first)
string(TOLOWER "${first}" first)
string(SUBSTRING "${summary}" 1 -1 rest)
roff_text("${first}${rest}" summary)
roff_text("${description}" description)

set(page ".TH VANDREL\\-PACK 6 \"${DATE}\" \"Vandrel Pack ${VERSION}\" \"Games\"\n")
string(APPEND page ".SH NAME\nvandrel\\-pack \\- ${summary}\n")
string(APPEND page ".SH SYNOPSIS\n.B vandrel\\-pack\n[\\fIoptions\\fR]\n")
string(APPEND page ".SH DESCRIPTION\n${description}\n")
string(APPEND page ".SH OPTIONS\n")
foreach(option IN LISTS options)
    string(REPLACE "|" ";" option "${option}")
    list(GET option 0 names)
    list(GET option 1 text)
    roff_text("${names}" names)
    roff_text("${text}" text)
    # An option's value, in angle brackets, is set in italics.
    string(REGEX REPLACE "<([^>]+)>" "\\\\fI\\1\\\\fB" names "${names}")
    string(APPEND page ".TP\n.B ${names}\n${text}\n")
endforeach()

file(WRITE ${OUTPUT} "${page}")
execute_process(COMMAND gzip -9n -c ${OUTPUT} OUTPUT_FILE ${OUTPUT}.gz RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip of ${OUTPUT} failed")
endif()
