#pragma once

#include <QString>
#include <array>

namespace maquetra {

// How a salient-object segmentation model wants its picture and what its first output means,
// read from a small JSON file beside the model ("model.json" beside "model.onnx"). Keys, all
// optional, with the U2-Net rule as their defaults:
//   "input_side"  the square input's side when the model leaves its size free (320)
//   "mean", "deviation"  three numbers each: every scaled value v becomes (v - mean) / deviation
//                        per channel (ImageNet's statistics)
//   "scaling"     "largest_value": v / the picture's largest value; "unit": v / 255; "none": v
//                 as it is, 0..255 ("largest_value")
//   "output"      "min_max": stretched so that its lowest value is 0 and its highest 1;
//                 "probability": already 0..1, only clipped ("min_max")
struct SegmentationPreprocessing {
  int input_side = 320;
  std::array<float, 3> mean{0.485f, 0.456f, 0.406f};
  std::array<float, 3> deviation{0.229f, 0.224f, 0.225f};
  QString scaling = QStringLiteral("largest_value");
  QString output = QStringLiteral("min_max");
};

// The descriptor file of a model file: same folder and base name, extension ".json".
QString segmentation_preprocessing_path(const QString& model_path);

// The model's preprocessing: the U2-Net rule when it has no descriptor file. Throws ModelError
// naming the file and every offending key when the file is not a valid descriptor (a model
// fed the wrong way would cut out nonsense).
SegmentationPreprocessing read_segmentation_preprocessing(const QString& model_path);

}  // namespace maquetra
