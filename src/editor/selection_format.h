#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

namespace maquetra {

class DesignScene;

inline const QString NOTHING_HIGHLIGHTED_FEEDBACK =
    QStringLiteral("Nothing highlighted. Double-click the text, drag over some words, then try again.");

struct SelectionFormatOutcome {
  bool changed = false;  // the layer took the item's new runs: the caller captures a snapshot
  QString feedback;      // for the properties panel's hint line; empty: nothing to say
};

// Formats the words highlighted in the text item of the payload's `layer_id`: `clear` resets
// them to the layer's style, otherwise `bold`, `italic`, `underline`, `color`, `font_size`
// and `font_family` are merged into them. The item's runs and plain text then go into the
// layer. `capture_history` runs just before the item changes. A layer that is missing, not
// text, or without a text item ends the call silently.
SelectionFormatOutcome apply_selection_format(DesignScene& scene, const QVariantMap& payload,
                                              const std::function<void()>& capture_history);

}  // namespace maquetra
