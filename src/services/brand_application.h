#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "document/project_model.h"
#include "services/brand_profile.h"
#include "services/brand_role_service.h"
#include "services/text_contrast.h"

// The rules of "Apply Brand" and "Apply Brand Assets" on the document alone: how a layer is
// recognised by its names, which colour role each layer receives, and which placeholders
// take the business name, the tagline and the logo. The editor gathers the brand kit,
// frames the change for undo and refreshes the canvas around these.
namespace maquetra {

// Layer name, layer id, object name and object id in lower case, space separated.
QString layer_identifier_text(const LayerModel& layer);
// True when any token occurs anywhere in the identifier ("bg" matches "hero-bg").
bool identifier_matches(const QString& identifier, const QStringList& tokens);

// The colour as upper-case "#RRGGBB"; the fallback when it is not a colour.
QString normalize_brand_color(const QString& color, const QString& fallback);
// The colour roles of the kit, its three colours normalised first (invalid ones fall back
// to the defaults).
ColorRoles brand_roles_for(const BrandProfile& profile, const BrandRoleService& role_service);

// The preferred text colour on the background, unless it reads below 3:1 there and the
// alternative reads better: then the alternative.
QString readable_text_color(const QString& background, const QString& preferred, const QString& alternative);

// The two text colours Apply Brand gives text that no role names: plain text on the page
// background, action text on the call-to-action colour.
struct BrandTextColors {
  QString plain;
  QString action;
};
// White on a dark role (lightness below 0.62), else `body` (plain) and `headline` (action),
// each kept readable against its role by `readable_text_color`.
BrandTextColors brand_text_colors(const ColorRoles& roles);

// The fill of a shape after Apply Brand, by the first rule its identifier or current fill
// meets: background, call to action, surface panels, light fills, then surface.
QString brand_shape_fill(const QString& identifier, const QString& current_fill, const ColorRoles& roles);
// The colour of a text object after Apply Brand, by the first rule its identifier meets.
QString brand_text_color(const QString& identifier, const ColorRoles& roles, const BrandTextColors& text_colors);
// Clears the colour of every run whose lightness is within 0.25 of the background's, so it
// inherits the object colour instead of nearly vanishing; other runs keep theirs.
void clean_runs_against(TextObjectModel& text, const QString& background);

// Recolours the page by role: its background colour, every shape's fill and every text
// object's colour (then its runs cleaned against the background). Pictures and icons stay.
// Then every text whose colour does not read over what `sample` finds behind it takes the
// nearest role colour that does, else a lighter or darker shade (keep_text_readable).
void apply_brand_to_page(PageModel& page, const ColorRoles& roles, const BackdropSampler& sample);

// The kit's logo path ("~" expanded) when it is set and something is there; empty otherwise.
QString usable_logo_path(const BrandProfile& profile);
// The logo Apply Brand Assets copies into a project: the usable path when it is a picture
// (picture_file_refusal), else an empty path and a warning naming the file and why it
// was skipped. A kit received from someone else must never pull other files in.
struct BrandLogo {
  QString path;
  QString warning;
};
BrandLogo brand_logo(const BrandProfile& profile);
// One placeholder filled from the brand kit: what it was given and the layer's name.
struct BrandFill {
  enum class Kind { BusinessName, Tagline, Logo };
  Kind kind;
  QString layer_name;
  bool operator==(const BrandFill&) const = default;
};

// Fills the brand placeholders of the page: pictures named for a logo take `logo_asset_id`
// (when given), texts named for the brand or business name take the business name, else
// texts named for the tagline take the tagline (each only when the kit has it). Returns
// what each object was given, in page order.
std::vector<BrandFill> apply_brand_assets_to_page(PageModel& page, const BrandProfile& profile,
                                                  const std::optional<QString>& logo_asset_id);

// What Apply Brand Assets says it did: "Filled {n} placeholder(s) from your Brand Profile:"
// and a line per fill ("- the business name in 'Brand Name'"), then, when the logo was one
// the project already held, that it was used again rather than imported once more. With
// nothing filled: that the kit has nothing to fill in yet when `kit_is_empty` (no business
// name, tagline or usable logo), else that no placeholder layer was found.
QString brand_fills_text(const std::vector<BrandFill>& fills, bool logo_reused, bool kit_is_empty = false);

// Apply Brand Assets and then Apply Brand (without a preview) on every page of the project,
// as a batch rebrand does: the contrast of each text is judged with its final words.
// Returns the placeholders filled over all pages.
int brand_every_page(ProjectModel& project, const BrandProfile& profile, const BrandRoleService& role_service,
                     const std::optional<QString>& logo_asset_id, const BackdropSampler& sample);

}  // namespace maquetra
