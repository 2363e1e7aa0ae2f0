#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "document/colour_science.h"
#include "document/project_model.h"
#include "services/brand_role_service.h"

// Text that reads: the rule that gives each text layer a colour reaching the WCAG contrast
// level over what is really behind it, the check that finds text below its level, and the
// contrast of the colour roles as templates pair them. What lies behind a text comes from a
// render of the page, which this layer cannot make: callers hand in a sampler.
namespace maquetra {

// What lies behind each visible text layer of a page, as the page renders (text layers left
// out). The editor's sample_text_backdrops bound to the design's folders.
using BackdropSampler = std::function<std::vector<TextBackdrop>(const PageModel& page)>;

// The colour a text takes to read at `needed` over its backdrop: `intended` when it already
// does; else the preferred colour nearest to it (OKLab distance) that does, with the alpha of
// `intended`; else `intended` lightened or darkened in OKLab just enough; and when no
// translucent shade can reach it, the same once more fully opaque.
QColor readable_text_colour(const QColor& intended, const Backdrop& backdrop, double needed,
                            const QList<QColor>& preferred);

// Gives every visible text of the page whose colour, or the colour of one of its runs, reads
// below its level over its backdrop (`backdrops`, by layer id) a colour that reads, by
// readable_text_colour. Texts without a backdrop are left alone. Returns how many colours
// changed.
int keep_text_readable(PageModel& page, const std::vector<TextBackdrop>& backdrops, const QList<QColor>& preferred);
// The same with the page's backdrops sampled first; no sampling when the page has no text.
int keep_text_readable(PageModel& page, const BackdropSampler& sample, const QList<QColor>& preferred);

// A text that reads below its level: the worst of its own colour and its runs' colours.
struct ContrastShortfall {
  QString layer_name;
  double ratio = 1;
  double needed = kNormalTextContrast;
};
// The visible texts of the page that read below their level, in page order.
std::vector<ContrastShortfall> contrast_shortfalls(const PageModel& page, const std::vector<TextBackdrop>& backdrops);
// A ratio as "2.1:1": one decimal, cut rather than rounded so that a shortfall never reads
// as its own level, and without a trailing ".0" ("3:1").
QString contrast_ratio_text(double ratio);
// "'Headline' on page 1 reads at 2.1:1; needs 4.5:1"; `page_number` counts from 1.
QString contrast_shortfall_text(const ContrastShortfall& shortfall, int page_number);
// The export readiness blockers of one page: one per shortfall.
QStringList contrast_blockers(const PageModel& page, int page_number, const BackdropSampler& sample);

// A text colour role on the role that templates put behind it, with what it reads at.
struct RolePairContrast {
  QString text_role;    // as shown: "Headline", "Body", "Text", "CTA text"
  QString ground_role;  // "Background", "Surface", "CTA"
  QString text;         // the colours, "#RRGGBB"
  QString ground;
  double ratio = 1;
  double needed = kNormalTextContrast;
  // What Apply Brand gives such text on a plain ground of that role (readable_text_colour
  // preferring the role colours) and what that reads at; the text colour itself when it
  // passes.
  QString adjusted;
  double adjusted_ratio = 1;
  bool passes() const { return ratio >= needed; }
};
// Every pair of a text role and the role behind it that the built-in templates use, as
// Apply Brand colours them before any contrast correction.
std::vector<RolePairContrast> role_pair_contrasts(const ColorRoles& roles);
// The pair that falls furthest short of its level, else the one closest to it.
RolePairContrast lowest_role_contrast(const ColorRoles& roles);
// "Lowest template contrast: Body on Background reads at 9.0:1 (needs 4.5:1)." or, short of
// its level, "...reads at 2.0:1; needs 4.5:1. Apply Brand adjusts such text to #1F3A93."
QString role_contrast_text(const RolePairContrast& pair);
// A role of those pairs by its full name in the interface's language ("Call to action" for
// "CTA").
QString contrast_role_name(const QString& role);

// The colours of the roles, each once, in role order: what a text prefers when its own
// colour does not read.
QList<QColor> role_palette(const ColorRoles& roles);

}  // namespace maquetra
