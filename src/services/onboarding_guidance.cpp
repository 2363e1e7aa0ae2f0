/*
 * Turns onboarding progress, the brand profile and the catalogues of templates and samples into
 * the home window's texts and tiles, and builds a new project from a sample. The rows that show
 * templates share one pattern: set the text for an empty row, match each entry to a template, skip
 * entries without one, and let `tile_for` fill the common fields. One completeness threshold
 * serves both the next best action and the checklist, so they agree on when the brand is ready. No
 * function here keeps state between calls.
 */
#include "services/onboarding_guidance.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

#include "document/rich_text.h"
#include "services/dashboard_metrics.h"
#include "services/project_service.h"

namespace maquetra {

namespace {

// Stands in for an objective or subtitle that a starter or sample leaves empty. The result is
// itself empty when the template has neither value.
QString use_case_of(const TemplateInfo& info) { return info.target_use.isEmpty() ? info.category : info.target_use; }

// Takes its argument by value because `replace` edits in place; the caller's string keeps its
// underscores and still works as a key.
QString spaced(QString business_type) { return business_type.replace('_', ' '); }

// Tests for empty, not blank: a text of spaces is kept. Callers for which blanks count as missing
// trim first.
QString first_non_empty(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

// A null `info` leaves `preview_path` and `template_id` at their defaults, as for brand kits,
// which have no template. Callers set `key` and `colours` afterwards.
DashboardTile tile_for(const TemplateInfo* info, QString label, QString tooltip) {
  DashboardTile tile;
  tile.label = std::move(label);
  tile.tooltip = std::move(tooltip);
  if (info != nullptr) {
    tile.preview_path = info->preview_path.value_or(QString());
    tile.template_id = info->template_id;
  }
  return tile;
}

// The brand completeness from which templates can apply the kit cleanly.
constexpr int kBrandReadyScore = 60;

// `business_type` must equal the spelling in `TemplateInfo::business_types`, since both lookups
// over the table are case-sensitive.
struct QuickStartNiche {
  const char* business_type;
  const char* label;
};

// The order matters twice: tiles appear in it, and an earlier niche claims a template before a
// later one can.
constexpr QuickStartNiche kQuickStartNiches[] = {
    {"real_estate", "For Real Estate"},
    {"fitness", "For Fitness"},
    {"beauty_salon", "For Beauty / Salon"},
    {"home_services", "For Home Services"},
    {"professional_services", "For Professional Services"},
};

}  // namespace

// With both names empty and a count of 0, the untranslated line ends "last template waiting for
// your first starter | last campaign no campaign run yet | guided exports 0".
QString launch_progress_text(const OnboardingProgress& progress) {
  return QCoreApplication::translate(
             "OnboardingGuidance", "Launch progress: last template %1 | last campaign %2 | guided exports %3")
      .arg(first_non_empty(
               progress.last_brand_template_name,
               QCoreApplication::translate("OnboardingGuidance", "waiting for your first starter")),
           first_non_empty(progress.last_campaign_name,
                           QCoreApplication::translate("OnboardingGuidance", "no campaign run yet")))
      .arg(progress.guided_export_count);
}

// The checks run in path order and the first unmet one returns, so each may assume those above it
// passed. With a score of 72, a template id and no first export, the result is "Export First
// Graphic". Two steps share `ContinueGuided`; just their texts tell them apart.
NextBestAction next_best_action(const OnboardingProgress& progress, const BrandProfile& brand, int brand_score) {
  using Kind = NextBestActionKind;
  // A score of 59 stops here; 60 passes, matching the `>=` in `get_started_steps`.
  if (brand_score < kBrandReadyScore) {
    return {QCoreApplication::translate("OnboardingGuidance", "Next best action: finish your Brand Profile so templates can apply your colors, "
                                                              "name, and logo cleanly."),
            QCoreApplication::translate("OnboardingGuidance", "Finish Brand Profile"), Kind::BrandProfile};
  }
  if (progress.last_brand_template_id.trimmed().isEmpty()) {
    return {QCoreApplication::translate("OnboardingGuidance", "Next best action: start with a Brand Ready template so you get a polished "
                                                              "layout before editing details."),
            QCoreApplication::translate("OnboardingGuidance", "Start Brand Ready Project"), Kind::GuidedBrandStart};
  }
  if (!progress.first_export_completed) {
    return {QCoreApplication::translate("OnboardingGuidance", "Next best action: export your first finished graphic to confirm sizing, copy, "
                                                              "and image quality."),
            QCoreApplication::translate("OnboardingGuidance", "Export First Graphic"), Kind::ContinueGuided};
  }
  // Only campaign variants satisfy this step. An export of several files ticks "Export pack ready"
  // in the checklist but does not move the user past this point.
  if (progress.last_campaign_clone_paths.isEmpty()) {
    return {QCoreApplication::translate("OnboardingGuidance", "Next best action: create campaign variants so one design becomes a reusable "
                                                              "multi-channel content pack."),
            QCoreApplication::translate("OnboardingGuidance", "Continue Guided Project"), Kind::ContinueGuided};
  }
  const QString business = first_non_empty(brand.business_name, QCoreApplication::translate("OnboardingGuidance", "your business"));
  return {QCoreApplication::translate("OnboardingGuidance", "Next best action: reuse a proven template or favorite and publish your next "
                                                         "branded campaign faster for %1.")
              .arg(business),
          QCoreApplication::translate("OnboardingGuidance", "Open Favorite Templates"), Kind::FavoriteTemplates};
}

// Each milestone is judged on its own, unlike the chain in `next_best_action`, so a later one can
// be ticked before an earlier one. With a score of 40 and one export of three files, "Brand ready"
// is open while the last two are done.
QList<GetStartedStep> get_started_steps(const OnboardingProgress& progress, int brand_score,
                                        bool guided_project_saved) {
  const bool exported = progress.first_export_completed || !progress.export_history.empty();
  // The outputs of a single run are counted: two runs of one file each make no pack, one run of
  // two files does.
  const bool pack = !progress.last_campaign_clone_paths.isEmpty() ||
                    std::any_of(progress.export_history.begin(), progress.export_history.end(),
                                [](const ExportHistoryEntry& run) { return run.outputs.size() > 1; });
  return {{QCoreApplication::translate("OnboardingGuidance", "Brand ready"), brand_score >= kBrandReadyScore},
          {QCoreApplication::translate("OnboardingGuidance", "Template chosen"), !progress.last_brand_template_id.trimmed().isEmpty()},
          {QCoreApplication::translate("OnboardingGuidance", "Content customized"), guided_project_saved || exported},
          {QCoreApplication::translate("OnboardingGuidance", "Export pack ready"), pack}};
}

// An empty list counts as done, as `all_of` is true for no elements; `get_started_steps` returns
// four entries.
bool get_started_done(const QList<GetStartedStep>& steps) {
  return std::all_of(steps.begin(), steps.end(), [](const GetStartedStep& step) { return step.done; });
}

QString business_type_title(const QString& business_type) {
  QString title = spaced(business_type);
  bool word_start = true;
  for (QChar& c : title) {
    c = word_start ? c.toUpper() : c.toLower();
    // Any character that is not a letter starts a new word, digits included: "3d_print" becomes
    // "3D Print".
    word_start = !c.isLetter();
  }
  return title;
}

DashboardRow sample_starters(const QList<SampleStarter>& starters, const QList<TemplateInfo>& templates,
                             const BrandProfile& brand) {
  const QString type = dashboard_business_type(brand);
  QStringList preferred;
  // Lowercased here because the sort key compares them with trimmed, lowercased starter
  // objectives.
  for (const QString& objective : preferred_objectives(type)) preferred << objective.toLower();
  // Borrowed pointers, used only within this call; the tiles take copies of the texts.
  struct Paired {
    const SampleStarter* starter;
    const TemplateInfo* info;
  };
  QList<Paired> pairs;
  for (const SampleStarter& starter : starters) {
    // Starters without a listed template drop out before the cut to four, so they take no place in
    // the row.
    if (const TemplateInfo* info = find_listed_template(templates, starter.template_id)) pairs.append({&starter, info});
  }
  // The flags are negated because false sorts before true. Tuples compare left to right, so an
  // earlier criterion outweighs all later ones: a starter that fits the trade but meets nothing
  // else, (0,1,1,1), comes before one that meets everything but the trade, (1,0,0,0). The template
  // name settles what remains.
  const auto key = [&](const Paired& p) {
    const bool fit = p.starter->business_types.contains(type) || p.info->business_types.contains(type);
    const bool objective_fit = preferred.contains(p.starter->objective.trimmed().toLower());
    return std::make_tuple(!fit, !objective_fit, !p.info->brand_friendly, !p.info->preview_path.has_value(),
                           p.info->name.toLower());
  };
  std::stable_sort(pairs.begin(), pairs.end(), [&](const Paired& a, const Paired& b) { return key(a) < key(b); });

  DashboardRow row;
  row.empty_text = QCoreApplication::translate("OnboardingGuidance", "Built-in sample starters will appear here once business-focused templates "
                                                 "are available.");
  // `mid` returns the whole list when it holds fewer than four pairs.
  for (const Paired& p : pairs.mid(0, 4)) {
    const SampleStarter& starter = *p.starter;
    const TemplateInfo& info = *p.info;
    QStringList tooltip;
    if (!starter.subtitle.isEmpty()) tooltip << starter.subtitle;
    tooltip << "Objective: " + first_non_empty(starter.objective, use_case_of(info));
    tooltip << "Built from: " + info.name;
    if (!info.business_types.isEmpty()) tooltip << "Business fit: " + info.business_types.join(", ");
    row.tiles.append(tile_for(&info,
                              first_non_empty(starter.title, info.name) + "\n" +
                                  first_non_empty(starter.subtitle, use_case_of(info)),
                              tooltip.join("\n")));
  }
  return row;
}

DashboardRow business_quick_starts(const QList<TemplateInfo>& templates) {
  DashboardRow row;
  row.empty_text = "Business-specific quick starts will appear here as niche starter packs are added.";
  QStringList used;
  for (const QuickStartNiche& niche : kQuickStartNiches) {
    const QString type = QString::fromLatin1(niche.business_type);
    // The template made most for this trade (the fewest other trades), one no earlier trade
    // of the row took; ties keep listing order.
    const TemplateInfo* info = nullptr;
    for (const TemplateInfo& candidate : templates) {
      if (!candidate.business_types.contains(type) || used.contains(candidate.template_id)) continue;
      // The strict comparison keeps the first of equals: with 3, 1 and 1 business types in listing
      // order, the second template wins.
      if (info == nullptr || candidate.business_types.size() < info->business_types.size()) info = &candidate;
    }
    // A niche is also left out when earlier niches took every template that suits it.
    if (info == nullptr) continue;
    used.append(info->template_id);
    DashboardTile tile = tile_for(info, QString::fromLatin1(niche.label) + "\n" + info->name,
                                  use_case_of(*info) + "\nBusiness fit: " + spaced(type));
    // The key keeps the underscores, the form `business_quick_start_label` looks up.
    tile.key = type;
    row.tiles.append(tile);
  }
  return row;
}

QString business_quick_start_label(const QString& business_type) {
  for (const QuickStartNiche& niche : kQuickStartNiches) {
    if (business_type == QLatin1String(niche.business_type)) return QString::fromLatin1(niche.label);
  }
  return QString();
}

DashboardRow sample_brand_profiles(const QList<BrandProfile>& profiles) {
  DashboardRow row;
  row.empty_text = "Sample brand profiles will appear here once starter brands are available.";
  for (const BrandProfile& profile : profiles) {
    DashboardTile tile =
        tile_for(nullptr, profile.business_name + "\n" + business_type_title(profile.business_type), profile.tagline);
    tile.key = profile.business_name;
    tile.colours = brand_colours(profile);
    row.tiles.append(tile);
  }
  return row;
}

QString sample_brand_replacement_question(const BrandProfile& stored, const BrandProfile& sample) {
  const QString own = stored.business_name.trimmed();
  // Case and outer spaces are ignored, so a stored " acme " and a sample "Acme" count as the same
  // business and no question is asked.
  if (own.isEmpty() || own.compare(sample.business_name.trimmed(), Qt::CaseInsensitive) == 0) return QString();
  // Both names go into one `arg` call, so a "%2" within the user's own name stays plain text.
  return QCoreApplication::translate(
             "OnboardingGuidance",
             "Replace the brand profile of %1 with the sample %2? Its business name, tagline, logo and "
             "colors will be overwritten.")
      .arg(own, sample.business_name.trimmed());
}

DashboardRow sample_projects(const QList<SampleProject>& samples, const QList<TemplateInfo>& templates) {
  DashboardRow row;
  row.empty_text = "Sample projects will appear here once niche demo projects are available.";
  for (const SampleProject& sample : samples) {
    const TemplateInfo* info = find_listed_template(templates, sample.template_id);
    // Without its template the sample could not be built, so it gets no tile.
    if (info == nullptr) continue;
    DashboardTile tile = tile_for(info,
                                  first_non_empty(sample.title, info->name) + "\n" +
                                      first_non_empty(sample.subtitle, use_case_of(*info)),
                                  "Business fit: " + spaced(first_non_empty(sample.business_type, "general")) +
                                      "\nObjective: " + sample.objective);
    tile.key = sample.project_id;
    row.tiles.append(tile);
  }
  return row;
}

void apply_text_overrides(ProjectModel& project, const QList<QPair<QString, QString>>& overrides) {
  for (LayerModel& layer : project.layers()) {
    TextObjectModel* text = layer.as<TextObjectModel>();
    if (text == nullptr) continue;
    // Names must match exactly. The first of several overrides for one name wins, and text layers
    // sharing a name all receive it.
    const auto override_of = std::find_if(overrides.begin(), overrides.end(),
                                          [&](const QPair<QString, QString>& o) { return o.first == layer.name; });
    if (override_of != overrides.end()) replace_object_text(*text, override_of->second);
  }
}

ProjectModel build_sample_project(const SampleProject& sample, const TemplateService& templates,
                                  const ProjectService& projects) {
  ProjectModel project =
      projects.create_project_from_json(templates.load_template_project_json(sample.template_id).toUtf8());
  QString name = sample.title.trimmed();
  if (name.isEmpty()) {
    // The template list is fetched only for a blank title. It must stay a local variable while
    // `info` is in use. A template that is not listed leaves the name its JSON gave the project.
    const QList<TemplateInfo> listing = templates.list_templates();
    const TemplateInfo* info = find_listed_template(listing, sample.template_id);
    name = info != nullptr ? info->name : project.name;
  }
  project.name = name;
  apply_text_overrides(project, sample.text_overrides);
  return project;
}

}  // namespace maquetra
