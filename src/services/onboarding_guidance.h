#pragma once

#include <QList>
#include <QString>

#include "config/catalogues.h"
#include "document/project_model.h"
#include "services/brand_profile.h"
#include "services/dashboard_rankings.h"
#include "services/template_service.h"
#include "storage/settings_records.h"

// The home window's guidance for a new user: the launch-progress line, the next best
// action along the path brand kit -> Brand Ready start -> first export -> campaign set ->
// reuse, and the rows of sample starters, business quick starts, sample brand kits and
// sample projects. Everything is computed from the records handed in; ties keep the
// catalogue's order.
namespace maquetra {

class ProjectService;

// "Launch progress: last template … | last campaign … | guided exports …".
QString launch_progress_text(const OnboardingProgress& progress);

// What the next-best-action button runs.
enum class NextBestActionKind {
  BrandProfile,       // the brand profile dialog
  GuidedBrandStart,   // a guided brand start with no template chosen
  ContinueGuided,     // reopen the last guided project
  FavoriteTemplates,  // the favourite templates browser
};

struct NextBestAction {
  QString label;
  QString caption;
  NextBestActionKind kind = NextBestActionKind::BrandProfile;
};

// The first step of the path that is not done yet, given the brand kit, its
// completeness score (0..100) and the onboarding progress.
NextBestAction next_best_action(const OnboardingProgress& progress, const BrandProfile& brand, int brand_score);

// One milestone of the guided path, as the "Get started" checklist shows it.
struct GetStartedStep {
  QString title;
  bool done = false;
};

// The four milestones and whether each is reached: "Brand ready" (brand completeness of 60
// or more, the mark the next best action uses), "Template chosen" (a branded start was
// recorded), "Content customized" (the guided project was saved, or a design exported) and
// "Export pack ready" (one export wrote several files, or campaign variants were made).
QList<GetStartedStep> get_started_steps(const OnboardingProgress& progress, int brand_score,
                                        bool guided_project_saved);
// The checklist is finished once every step is.
bool get_started_done(const QList<GetStartedStep>& steps);

// "beauty_salon" -> "Beauty Salon": underscores as spaces, each word capitalised.
QString business_type_title(const QString& business_type);

// Up to 4 `SAMPLE_STARTERS` whose template is listed, the business's own fit first. Each
// tile's `template_id` is the starter's template.
DashboardRow sample_starters(const QList<SampleStarter>& starters, const QList<TemplateInfo>& templates,
                             const BrandProfile& brand);

// One tile per niche of the quick-start table that has a template: the one made most for
// the niche (the fewest business types; listing order among equals) that no earlier niche
// of the row shows, so no template appears twice. `key` is the business type.
DashboardRow business_quick_starts(const QList<TemplateInfo>& templates);
// The quick-start label of a niche ("For Fitness"); empty outside the table.
QString business_quick_start_label(const QString& business_type);

// One tile per sample brand kit; `key` is the kit's business name.
DashboardRow sample_brand_profiles(const QList<BrandProfile>& profiles);

// A sample kit replaces the whole stored brand profile. The question to ask before it
// overwrites a business the user named; empty when there is nothing of theirs to lose (no
// business name, or the sample's own).
QString sample_brand_replacement_question(const BrandProfile& stored, const BrandProfile& sample);

// One tile per sample project whose template is listed, in catalogue order; `key` is the
// sample's `project_id`.
DashboardRow sample_projects(const QList<SampleProject>& samples, const QList<TemplateInfo>& templates);

// Gives each text layer of the active page named in `overrides` its text (styled runs
// that no longer match are dropped); other layers are left alone.
void apply_text_overrides(ProjectModel& project, const QList<QPair<QString, QString>>& overrides);

// A new project from the sample's template, named after the sample's title (the
// template's name when blank) with its text overrides applied. Throws when the template
// cannot be read.
ProjectModel build_sample_project(const SampleProject& sample, const TemplateService& templates,
                                  const ProjectService& projects);

}  // namespace maquetra
