/*
 * Dispatches the requests of the AI tools panel by tool name. Picture tools are handed on as
 * editor commands or to `generate_image`, advisory tools show their text in a message box, and the
 * headline and call-to-action tools go through `apply_suggestion`, which edits the selected text
 * layer and reports in the panel. Apart from the two picture commands, the tools work from one
 * CopyContext, built from the saved brand kit for that request.
 */
#include "ui/editor/editor_ai_tools_controller.h"

#include "ai/text_to_image_service.h"
#include "editor/text_fit.h"
#include "services/brand_profile_service.h"
#include "ui/editor/editor_ai_controller.h"
#include "ui/editor/editor_properties_controller.h"
#include "ui/panels/ai_tools_panel.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

EditorAiToolsController::EditorAiToolsController(EditorContext& editor) : EditorController(editor) {
  panel_ = new AIPanel;
  // The panel and `run_tool` share nothing but the keys "tool", "prompt" and "objective" of this
  // map. The tool's name also makes the failure title: "Suggest CTA" gives "Suggest CTA Failed".
  QObject::connect(panel_, &AIPanel::run_ai_requested, editor_.window(), [this](const QVariantMap& request) {
    editor_.attempt(tr("%1 Failed").arg(request.value("tool").toString()), [&] { run_tool(request); });
  });
  editor_.add_left_panel(LeftPanel::AI, panel_);
  // Sets the availability of image generation at once, so the panel does not wait for the first
  // refresh from outside.
  refresh();
}

void EditorAiToolsController::refresh() {
  // Asked of the service on each refresh and not cached here, so a change in availability shows at
  // the next refresh.
  const AIFeatureRow generation = editor_.services().text_to_image_service.feature_row();
  panel_->set_tool_available(tr("Generate Image"), generation.available, generation.detail);
}

CopyContext EditorAiToolsController::copy_context(const QString& objective) const {
  const BrandProfileService& brand = editor_.services().brand_profile_service;
  BrandProfile profile = brand.load_profile();
  // The preset must be fetched before the return statement, which moves `profile` away.
  StylePreset preset = brand.get_style_preset(profile.style_preset_id);
  return CopyContext{std::move(profile), std::move(preset), objective};
}

void EditorAiToolsController::run_tool(const QVariantMap& request) {
  const QString tool = request.value("tool").toString();
  const QString prompt = request.value("prompt").toString();
  const auto message = [&](const QString& title, const QString& text) {
    user_interaction().inform(editor_.window(), title, text);
  };
  // The two picture commands need no brand data and return before the kit is loaded. They run
  // through the command table, so they behave the same as when started from elsewhere in the
  // editor.
  if (tool == "Remove Background") {
    editor_.run_command(EditorCommand::RemoveBackground);
    return;
  }
  if (tool == "Upscale Image") {
    editor_.run_command(EditorCommand::ModelUpscale);
    return;
  }
  // Loaded once per request, so the tools below work from a single state of the kit. A tool name
  // that matches no branch ends without any effect.
  const CopyContext context = copy_context(request.value("objective").toString());
  if (tool == "Generate Image") {
    if (const AIFeatureRow generation = editor_.services().text_to_image_service.feature_row();
        !generation.available) {
      message(tool, generation.detail);  // never offered then, but a request may still come
      return;
    }
    // An empty prompt is replaced by one made from the brand kit and the objective. A prompt of
    // spaces is not empty in this test, so it is passed on and refused by `generate_image`.
    generate_image(editor_, prompt.isEmpty() ? campaign_prompt(context) : prompt);
  } else if (tool == "Suggest Palette") {
    message("Palette Direction", palette_direction(context));
  } else if (tool == "Suggest Headline") {
    apply_suggestion(CopyTool::Headline, context);
  } else if (tool == "Suggest Headline Bundle") {
    apply_suggestion(CopyTool::HeadlineBundle, context);
  } else if (tool == "Suggest CTA") {
    apply_suggestion(CopyTool::Cta, context);
  } else if (tool == "Suggest CTA Bundle") {
    apply_suggestion(CopyTool::CtaBundle, context);
  } else if (tool == "Suggest Campaign Copy Pack") {
    message("Campaign Copy Pack", campaign_copy_pack(context));
  } else if (tool == "Suggest Niche Asset Kit") {
    message("Niche Asset Kit", niche_asset_kit(context));
  } else if (tool == "Suggest Campaign Prompt") {
    message("Campaign Prompt", campaign_prompt(context));
  } else if (tool == "Suggest Product Background") {
    message("Product Background Prompt", product_background_prompt(context));
  }
}

void EditorAiToolsController::apply_suggestion(CopyTool tool, const CopyContext& context) {
  const LayerModel* layer = editor_.selected_layer();
  const TextObjectModel* object = layer != nullptr ? layer->as<TextObjectModel>() : nullptr;
  // The page's other texts: what the suggestion must not contradict ("Served 7–11 AM").
  QStringList page_texts;
  // The selected layer is left out by address, since its text is about to be replaced and should
  // not restrict the suggestion.
  for (const LayerModel& other : editor_.project().layers()) {
    if (const TextObjectModel* text = other.as<TextObjectModel>(); text != nullptr && &other != layer) {
      page_texts << text->text;
    }
  }
  const CopySuggestion suggestion = copy_suggestion(tool, context, page_texts);
  // Without a selected text layer the suggestion is still useful to read, so it is reported with
  // no layer name, size or applied text, and the design is not changed.
  if (object == nullptr) {
    panel_->show_result(copy_report(suggestion, QString(), 0, std::nullopt));
    return;
  }
  const int design_size = object->font_size;
  // Picks a candidate and a font size that fit the box, with a lower limit derived from the
  // layer's present size. When nothing fits, the result is empty: the layer stays as it is and the
  // report below is told that no text was applied.
  const std::optional<FittedText> fitted =
      fit_text_into_box(*object, suggestion.candidates, minimum_fitted_font_size(design_size));
  // Name and size are copied before the edit, so that the report shows the earlier size and does
  // not read through `layer` after the properties have been applied.
  const QString layer_name = layer->name;
  if (fitted) {
    // The single and the bundle tool of a kind share one undo name.
    const bool headline = tool == CopyTool::Headline || tool == CopyTool::HeadlineBundle;
    apply_properties_payload(
        editor_, suggestion_payload(*layer, *object, fitted->text, fitted->font_size),
        headline ? tr("Apply Headline") : tr("Apply Call to Action"));
  }
  panel_->show_result(copy_report(
      suggestion, layer_name, design_size,
      fitted ? std::optional<AppliedCopy>(AppliedCopy{fitted->text, fitted->font_size}) : std::nullopt));
}

}  // namespace maquetra
