#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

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

// Option 1 of the objective's headlines.
QString headline_suggestion(const CopyContext& context);
// "Style cue: {preset} | Tone: {tone}": guidance for the user that goes with a headline,
// shown beside it and never written into the design.
QString style_cue(const CopyContext& context);
// Option 1 of the objective's calls to action.
QString cta_suggestion(const CopyContext& context);
// The business type's three headlines (else the objective's).
QStringList headline_bundle(const CopyContext& context);
// The business type's three calls to action (else the objective's).
QStringList cta_bundle(const CopyContext& context);
QString campaign_copy_pack(const CopyContext& context);
QString niche_asset_kit(const CopyContext& context);
QString campaign_prompt(const CopyContext& context);
QString product_background_prompt(const CopyContext& context);
QString palette_direction(const CopyContext& context);

// The properties payload that writes `suggestion` into a text layer in the headline style at
// `font_size`, keeping everything else of the layer.
QVariantMap suggestion_payload(const LayerModel& layer, const TextObjectModel& text,
                               const QString& suggestion, int font_size);

// The suggestion with its time words brought in line with the page's own texts: on a page
// whose times and time words are all of the morning or the day ("Served 7–11 AM",
// "breakfast"), evening words become neutral ones ("Tonight's" → "Today's", "Night" →
// "Day"); on a page of the evening only, morning words do. A page that names no time, or
// times of both, changes nothing.
QString agree_with_page_times(const QString& suggestion, const QStringList& page_texts);

// What the headline and call-to-action tools offer for one text layer.
enum class CopyTool { Headline, HeadlineBundle, Cta, CtaBundle };
struct CopySuggestion {
  QStringList options;     // customer-facing texts only, in the tool's order
  QStringList candidates;  // what to try in the layer, best first: option 1, then shorter forms
  QString note;            // guidance for the user (the style cue), never for the design
};
// The tool's options in agreement with the page's texts (agree_with_page_times). The
// candidates are option 1, its form without the business-name phrase ("... at {brand}"),
// then the other options and their short forms that are shorter than option 1, longest
// first: when option 1 does not fit the layer's box, the nearest shorter text that does is
// offered instead.
CopySuggestion copy_suggestion(CopyTool tool, const CopyContext& context, const QStringList& page_texts);

// The smallest font size a suggestion may be set at to fit its box: 70 % of the size the
// layer has in the design, and never under 8 (the legible floor of every scaling).
int minimum_fitted_font_size(int design_font_size);

// What the AI panel's result view says after a suggestion tool ran. `applied` is the text
// written into the layer named `layer_name` and its size (none: nothing was written, for
// want of a selected text layer when `layer_name` is empty, else because nothing fitted).
struct AppliedCopy {
  QString text;
  int font_size = 0;
};
QString copy_report(const CopySuggestion& suggestion, const QString& layer_name, int design_font_size,
                    const std::optional<AppliedCopy>& applied);

}  // namespace maquetra
