/*
 * Widens an edge before each multiplication, so no product wraps in 32 bits.
 */
#include "calc/box.h"

namespace calc {

WideInt Volume(const Box& box) { return WideInt{box.a} * box.b * box.c; }

WideInt SurfaceArea(const Box& box) {
  const WideInt a{box.a};
  return 2 * (a * box.b + a * box.c + WideInt{box.b} * box.c);
}

}  // namespace calc
