#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "document/project_model.h"

#include "services/brand_profile.h"

// The rule-based copywriting assistant of the AI Tools panel: headlines, calls to action,
// copy packs and generation prompts built from fixed templates, filled from the brand kit
// and the campaign objective. Nothing here calls a model; every text is deterministic.
namespace maquetra {

// The campaign objectives, in the order the panel offers them.
extern const QStringList COPY_OBJECTIVES;
// The panel's tools, in order.
extern const QStringList AI_TOOL_NAMES;

// What every text is built from: the brand kit, its resolved style preset and the objective
// (empty counts as "sale promo").
struct CopyContext {
  BrandProfile profile;
  StylePreset preset;
  QString objective;
};

// The objective as used in texts: empty becomes "sale promo".
QString copy_objective(const CopyContext& context);
// The business context's label ("general business" for an empty or unknown type).
QString business_label(const QString& business_type);

// Option 1 of the objective's headlines with the style-cue line.
QString headline_suggestion(const CopyContext& context);
// Option 1 of the objective's calls to action.
QString cta_suggestion(const CopyContext& context);
// The business type's three headlines (else the objective's), each with the style-cue line.
QStringList headline_bundle(const CopyContext& context);
// The business type's three calls to action (else the objective's).
QStringList cta_bundle(const CopyContext& context);
QString campaign_copy_pack(const CopyContext& context);
QString niche_asset_kit(const CopyContext& context);
QString campaign_prompt(const CopyContext& context);
QString product_background_prompt(const CopyContext& context);
QString palette_direction(const CopyContext& context);

// The options of a bundle stripped, empty ones dropped.
QStringList bundle_options(const QStringList& options);
// The bundle box's text: "Applied option 1 ..." and the numbered options.
QString bundle_message(const QStringList& options);

// The properties payload that writes `suggestion` into a text layer in the headline style,
// keeping everything else of the layer.
QVariantMap suggestion_payload(const LayerModel& layer, const TextObjectModel& text, const QString& suggestion);

}  // namespace maquetra
