/*
 * Carries one formatting request from the payload to the highlighted words and back into the layer
 * record. All checks on the layer, item and highlight come before the history capture, so a
 * request they reject leaves no history entry. After the capture the order is fixed: find the
 * layer, change the item, then read the result from it.
 */
#include "editor/selection_format.h"

#include <optional>

#include "editor/design_scene.h"
#include "editor/text_graphics_item.h"

namespace maquetra {

namespace {

// The pointer leads into the scene's own layer list, so it must not be kept across a call that may
// rewrite that list. Null means no such layer or one that is not text.
TextObjectModel* text_object(DesignScene& scene, const QString& layer_id) {
  for (LayerModel& layer : scene.project().layers()) {
    if (layer.id == layer_id) return layer.as<TextObjectModel>();
  }
  return nullptr;
}

// Keeps a missing key apart from an explicit false: without "bold" the result is empty, while
// "bold" set to false asks for bold off.
std::optional<bool> optional_flag(const QVariantMap& payload, const QString& key) {
  if (!payload.contains(key)) return std::nullopt;
  return payload.value(key).toBool();
}

}  // namespace

SelectionFormatOutcome apply_selection_format(DesignScene& scene, const QVariantMap& payload,
                                              const std::function<void()>& capture_history) {
  const QString layer_id = payload.value(QStringLiteral("layer_id")).toString();
  if (layer_id.isEmpty() || text_object(scene, layer_id) == nullptr) return {};
  auto* item = qgraphicsitem_cast<TextGraphicsItem*>(scene.get_item_by_layer_id(layer_id));
  if (item == nullptr) return {};
  if (!item->hasTextSelection()) return {false, NOTHING_HIGHLIGHTED_FEEDBACK};

  capture_history();
  TextObjectModel* text = text_object(scene, layer_id);  // found again: the capture wrote the page back
  if (text == nullptr) return {};
  const bool formatted =
      payload.value(QStringLiteral("clear")).toBool()
          ? item->clearSelectionFormatting(*text)
          : item->applyFormatToSelection(optional_flag(payload, QStringLiteral("bold")),
                                         optional_flag(payload, QStringLiteral("italic")),
                                         optional_flag(payload, QStringLiteral("underline")),
                                         payload.value(QStringLiteral("color")).toString(),
                                         payload.value(QStringLiteral("font_size")).toInt(),
                                         payload.value(QStringLiteral("font_family")).toString());
  // History has been captured by now, but the layer record is still untouched.
  if (!formatted) return {};

  text->runs = item->richTextRuns(*text);
  text->text = item->toPlainText();
  // The message depends on the runs left in the whole layer, so it can report a reset even when
  // `clear` was not set.
  const QString feedback =
      text->runs.empty()
          ? QStringLiteral("Highlighted text reset to the layer style.")
          : QStringLiteral("Applied to the highlighted text (%1 styled spans).").arg(text->runs.size());
  return {true, feedback};
}

}  // namespace maquetra
