#include "calc/calculate.h"

#include "calc/box.h"
#include "calc/int_to_str.h"
#include "calc/str_to_int.h"

namespace calc {
namespace {

// The program's own texts, kept byte for byte, spelling and all.
constexpr char kVolumePrefix[] = "Objem valca je";
constexpr char kSurfaceAreaPrefix[] = "Obsah kváadra je";

}  // namespace

Captions Calculate(std::string_view a, std::string_view b, std::string_view c) {
  // Braced initialisation reads the texts in the order written.
  const Box box{.a = StrToInt(a), .b = StrToInt(b), .c = StrToInt(c)};
  return {.volume = kVolumePrefix + IntToStr(Volume(box)),
          .surface_area = kSurfaceAreaPrefix + IntToStr(SurfaceArea(box))};
}

}  // namespace calc
