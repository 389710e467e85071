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

std::int32_t ReadEdge(const BoxView& view, BoxView::Edge edge) {
  return StrToInt(view.EdgeText(edge));
}

}  // namespace

void Calculate(BoxView& view) {
  const Box box{.a = ReadEdge(view, BoxView::Edge::kA),
                .b = ReadEdge(view, BoxView::Edge::kB),
                .c = ReadEdge(view, BoxView::Edge::kC)};
  view.ShowVolume(kVolumePrefix + IntToStr(Volume(box)));
  view.ShowSurfaceArea(kSurfaceAreaPrefix + IntToStr(SurfaceArea(box)));
}

}  // namespace calc
