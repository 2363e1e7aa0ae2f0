#pragma once

// Projects and layer records for tests: the layer and its object share the name, the object id is the
// layer id with "-obj" appended.

#include "document/project_model.h"

namespace maquetra::test {

template <class Object>
LayerModel layer_of(const QString& id, Object obj, double x, double y, double w, double h) {
  obj.id = id + "-obj";
  obj.name = id;
  obj.x = x;
  obj.y = y;
  obj.width = w;
  obj.height = h;
  LayerModel layer;
  layer.id = id;
  layer.name = id;
  layer.object = std::move(obj);
  return layer;
}

// A one-page project with the given canvas and layers, stacked in list order.
inline ProjectModel make_project(int width = 1080, int height = 1080, std::vector<LayerModel> layers = {}) {
  ProjectModel project = ProjectModel::make(QStringLiteral("p"), QStringLiteral("Test"));
  project.canvas().width = width;
  project.canvas().height = height;
  for (size_t i = 0; i < layers.size(); ++i) layers[i].base().z_order = static_cast<int>(i);
  project.set_layers(std::move(layers));
  return project;
}

}  // namespace maquetra::test
