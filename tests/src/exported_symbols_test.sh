#!/bin/sh
# The program exports its functions, so that the debug log's back-traces name
# them, but not its inline ones: each is defined again wherever its header is
# included, and hidden they keep the table of symbols the loader maps at
# start-up a tenth of the size. An inline function shows as a weak symbol;
# one of the program's own is one of a class or namespace that also exports a
# function defined out of line, as Qt's, the standard library's and Boost's
# classes in the program do not.
# Usage: exported_symbols_test.sh NM PROGRAM
set -eu
nm=$1
program=$2

# The outermost name of a mangled nested name (_ZN, _ZNK): its length, then it.
own_inline=$("$nm" --dynamic --defined-only "$program" | awk '
  function outer(symbol, length_) {
    if (!match(symbol, /^_ZNK?[0-9]+/)) return ""
    length_ = substr(symbol, 1, RLENGTH)
    sub(/^_ZNK?/, "", length_)
    return substr(symbol, RLENGTH + 1, length_ + 0)
  }
  $2 == "T" && outer($3) != "" { out_of_line[outer($3)] = 1 }
  $2 == "W" && outer($3) != "" { weak[$3] = outer($3) }
  END { for (symbol in weak) if (weak[symbol] in out_of_line) print symbol }')
exported=$("$nm" --dynamic --defined-only "$program" | wc -l)
if [ -n "$own_inline" ]; then
  echo "FAIL: $program exports inline functions of its own (built without"
  echo "-fvisibility-inlines-hidden?), among its $exported symbols:"
  echo "$own_inline" | sort | head -20 | { c++filt 2>/dev/null || cat; }
  exit 1
fi
echo "ok: none of the $exported symbols $program exports is an inline function of its own"
