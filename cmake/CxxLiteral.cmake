# Writes a configure-time value into generated C++ source byte for byte. Pasted between quotes, a
# backslash in the value would start an escape and a quote would end the literal; written as one
# hexadecimal escape a byte, every value reaches the program exactly as it was set.

# Sets `out_var` to a C++ string literal whose bytes are those of `value`.
function(modcatalog_cxx_literal out_var value)
  string(HEX "${value}" hex)
  # Each escape ends where the next backslash starts, so no digit of one runs into the next.
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  set(${out_var} "\"${escaped}\"" PARENT_SCOPE)
endfunction()
