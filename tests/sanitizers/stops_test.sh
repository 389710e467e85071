#!/bin/sh
# Fails unless PROGRAM, made to meet the fault its SANITIZER finds, ends with
# an error and the sanitizer's report, with none of the sanitizers' options
# set. Usage: stops_test.sh PROGRAM SANITIZER
set -u
case $2 in
  address) report="AddressSanitizer: heap-use-after-free" ;;
  undefined) report="runtime error: signed integer overflow" ;;
esac
code=0
said=$(env -u ASAN_OPTIONS -u UBSAN_OPTIONS -u LSAN_OPTIONS "$1" "$2" 2>&1) || code=$?
echo "$said"
case $said in
  *"$report"*) ;;
  *) echo "FAIL: no \"$report\"" >&2 && exit 1 ;;
esac
[ "$code" -ne 0 ] || { echo "FAIL: the $2 sanitizer reported the fault and let the program go on" >&2; exit 1; }
echo "the $2 sanitizer stopped the program with exit code $code"
