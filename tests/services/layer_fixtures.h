/*
 * Builds shape layers, text layers, text runs and pointer lists for tests, with short defaults so
 * that a test spells out only the values it is about.
 */
#pragma once

// Small layer records for the tests of the layer and property rules.

#include <vector>

#include "document/project_model.h"
#include "layer_builders.h"

namespace maquetra::test {

inline LayerModel box(const QString& id, double x, double y, double w, double h) {
  return layer_of(id, ShapeObjectModel{}, x, y, w, h);
}

inline LayerModel text(const QString& id, const QString& content, int font_size = 24,
                       const QString& color = QStringLiteral("#111111")) {
  TextObjectModel object;
  object.text = content;
  object.font_size = font_size;
  object.color = color;
  return layer_of(id, object, 10, 20, 300, 60);
}

inline TextRunModel run(const QString& content, std::optional<bool> bold = std::nullopt,
                        std::optional<int> font_size = std::nullopt) {
  TextRunModel run;
  run.text = content;
  run.bold = bold;
  run.font_size = font_size;
  return run;
}

// The pointers refer into the caller's vector, so they dangle once it grows or is destroyed. Keep
// it alive and unresized while they are in use.
inline std::vector<LayerModel*> pointers(std::vector<LayerModel>& layers) {
  std::vector<LayerModel*> result;
  for (LayerModel& l : layers) result.push_back(&l);
  return result;
}

}  // namespace maquetra::test
