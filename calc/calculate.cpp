#include "calc/calculate.h"

#include "calc/box.h"
#include "calc/int_to_str.h"
#include "calc/str_to_int.h"

namespace calc {
namespace {

constexpr char kVolumePrefix[] = "Objem valca je";
// The letter á written as its UTF-8 bytes, whatever the compiler's source charset.
constexpr char kSurfaceAreaPrefix[] =
    "Obsah kv\xC3\xA1"
    "adra je";

}  // namespace

Captions Calculate(std::string_view a, std::string_view b, std::string_view c) {
  // Braced initialisation reads the texts in the order written.
  const Box box{.a = StrToInt(a), .b = StrToInt(b), .c = StrToInt(c)};
  return {.volume = kVolumePrefix + IntToStr(Volume(box)),
          .surface_area = kSurfaceAreaPrefix + IntToStr(SurfaceArea(box))};
}

}  // namespace calc
