#pragma once

#include <string>

namespace calc {

// What the calculation needs from a window: the typed texts of the edges a, b
// and c, and a place for each of the two results.
class BoxView {
 public:
  enum class Edge { kA, kB, kC };

  virtual ~BoxView() = default;

  virtual std::string EdgeText(Edge edge) const = 0;
  virtual void ShowVolume(const std::string& caption) = 0;
  virtual void ShowSurfaceArea(const std::string& caption) = 0;
};

}  // namespace calc
