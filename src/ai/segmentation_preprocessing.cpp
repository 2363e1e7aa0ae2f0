/*
 * Finds and reads the descriptor beside a segmentation model, filling a SegmentationPreprocessing
 * whose absent keys keep the struct's defaults. Bad values are gathered as issues while reading
 * goes on, so one error can list them all. That error leaves as a ModelError, while a model
 * without a descriptor gets the plain defaults.
 */
#include "ai/segmentation_preprocessing.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ai/ai_errors.h"
#include "ai/model_settings_file.h"

namespace maquetra {

namespace {

// Three numbers under `key` (each above 0 when `positive`); the fallback when the key is
// missing.
std::array<float, 3> read_triple(const RecordReader& reader, std::string_view key,
                                 std::array<float, 3> fallback, bool positive = false) {
  const Json* value = reader.raw(key);
  if (value == nullptr) return fallback;
  if (!value->is_array() || value->size() != 3) {
    reader.issues().add(reader.path_of(key), "must be a list of three numbers");
    return fallback;
  }
  // A rejected entry keeps its fallback and the loop goes on to report the others. With
  // `positive`, [0, -1, 0.2] adds issues for indexes 0 and 1 and changes only the third number.
  std::array<float, 3> triple = fallback;
  for (size_t i = 0; i < 3; ++i) {
    const std::optional<double> number = coerce_decimal((*value)[i]);
    if (!number) {
      reader.issues().add(index_path(reader.path_of(key), i), "must be a number");
    } else if (positive && *number <= 0) {
      reader.issues().add(index_path(reader.path_of(key), i), "must be above 0");
    } else {
      triple[i] = static_cast<float>(*number);
    }
  }
  return triple;
}

}  // namespace

QString segmentation_preprocessing_path(const QString& model_path) {
  const QFileInfo model(model_path);
  // completeBaseName cuts at the last dot only: "model.v2.onnx" gives "model.v2.json", not
  // "model.json".
  return model.path() + QLatin1Char('/') + model.completeBaseName() + QStringLiteral(".json");
}

SegmentationPreprocessing read_segmentation_preprocessing(const QString& model_path) {
  const QString path = segmentation_preprocessing_path(model_path);
  try {
    return read_model_settings_file(
               path,
               [](const RecordReader& reader) {
                 const SegmentationPreprocessing defaults;
                 SegmentationPreprocessing rule;
                 rule.input_side = reader.integer("input_side", defaults.input_side, 1, 8192);
                 rule.mean = read_triple(reader, "mean", defaults.mean);
                 // Must be above 0 because the deviation is a divisor.
                 rule.deviation = read_triple(reader, "deviation", defaults.deviation, true);
                 rule.scaling =
                     reader.literal("scaling", defaults.scaling, {"largest_value", "unit", "none"});
                 rule.output = reader.literal("output", defaults.output, {"min_max", "probability"});
                 return rule;
               })
        .value_or(SegmentationPreprocessing{});
  } catch (const std::exception& error) {
    // Both texts go into one arg call, so a "%2" inside the path is not taken for the placeholder
    // of the error text.
    throw ModelError(
        QCoreApplication::translate(
            "AITools", "The preprocessing file %1 of the background-removal model is not valid: %2")
            .arg(path, QString::fromUtf8(error.what())));
  }
}

}  // namespace maquetra
