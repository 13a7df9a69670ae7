# The check of a web address given as a build setting: an absolute https address with no space and
# no control character in it, since the address is handed to the desktop's opener as it stands.

# Stops the configure with a message naming `setting` unless its value is such an address.
function(modcatalog_check_https_address setting)
  set(value "${${setting}}")
  # Bytes 0x01-0x20 and 0x7f: the controls and the space. CMake strings cannot hold a zero byte.
  string(HEX "${value}" hex)
  string(LENGTH "${hex}" hex_length)
  math(EXPR last "${hex_length} - 2")
  if(hex_length GREATER 0)
    foreach(at RANGE 0 ${last} 2)
      string(SUBSTRING "${hex}" ${at} 2 byte)
      math(EXPR code "0x${byte}")
      if(code LESS_EQUAL 32 OR code EQUAL 127)
        math(EXPR position "${at} / 2")
        message(FATAL_ERROR "${setting} must not contain a space or a control character; "
                            "byte ${position} of its value is 0x${byte}")
      endif()
    endforeach()
  endif()
  if(NOT value MATCHES "^https://[^/?#\"]+(/[^\"]*)?$")
    message(FATAL_ERROR "${setting} must be an absolute https address, got '${value}'")
  endif()
endfunction()
