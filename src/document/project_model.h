#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "document/objects.h"

namespace maquetra {

struct BackgroundModel {
  QString type = "color";  // "color" or "gradient"; anything else paints as "color"
  QString value = "#FFFFFF";
  std::optional<GradientModel> gradient;
  bool operator==(const BackgroundModel&) const = default;
};

struct CanvasModel {
  int width = 1280;   // at least 1
  int height = 720;   // at least 1
  BackgroundModel background;
  bool operator==(const CanvasModel&) const = default;
};

struct LayerModel {
  QString id;
  QString name;
  QString section_name;
  bool visible = true;
  bool locked = false;
  std::optional<QString> group_id;
  ObjectModel object;

  BaseObjectModel& base() { return base_of(object); }
  const BaseObjectModel& base() const { return base_of(object); }
  template <typename T>
  T* as() { return std::get_if<T>(&object); }
  template <typename T>
  const T* as() const { return std::get_if<T>(&object); }
  bool operator==(const LayerModel&) const = default;
};

struct GroupModel {
  QString group_id;  // a new UUID unless read from a file
  QString name = "Group";
  bool collapsed = false;
  bool locked = false;
  bool visible = true;
  bool operator==(const GroupModel&) const = default;
};

struct AssetModel {
  QString asset_id;
  QString original_filename;
  QString stored_filename;
  QString mime_type;
  std::optional<int> width;
  std::optional<int> height;
  bool operator==(const AssetModel&) const = default;
};

struct PageModel {
  QString page_id;  // a new UUID unless read from a file
  QString name = "Page 1";
  CanvasModel canvas;
  std::vector<LayerModel> layers;  // back to front: index 0 is drawn first
  std::vector<GroupModel> groups;

  // A page with a new identifier and the defaults above.
  static PageModel make_default();

  // Deep copy with new page, group, layer and object identifiers; member layers follow
  // their group to its new identifier. Name: the given one, else "{name} copy".
  PageModel duplicate(const QString& new_name = QString()) const;
  std::vector<LayerModel> group_members(const QString& group_id) const;
  // Drops groups with fewer than two members and clears their layers' group ids.
  void prune_groups();
  bool operator==(const PageModel&) const = default;
};

struct ProjectModel {
  QString project_id;
  int version = 2;
  QString name;
  QString created_at;
  QString updated_at;
  std::vector<PageModel> pages;
  int active_page_index = 0;
  std::vector<AssetModel> assets;

  // A project with one default page, creation and update times set to now.
  static ProjectModel make(const QString& project_id, const QString& name);

  // The active page. Adds a default page when there is none and clamps
  // active_page_index into range first.
  PageModel& active_page();
  CanvasModel& canvas() { return active_page().canvas; }
  std::vector<LayerModel>& layers() { return active_page().layers; }
  void set_layers(std::vector<LayerModel> layers) { active_page().layers = std::move(layers); }
  std::vector<GroupModel>& groups() { return active_page().groups; }
  int page_count() const { return static_cast<int>(pages.size()); }

  PageModel& set_active_page(int index);
  PageModel& add_page(const QString& name = QString(), bool copy_canvas = true);
  // Copies the page at `index` (default: the active one) right after it and makes the
  // copy active. Throws ValueError for an index outside the list.
  PageModel& duplicate_page(std::optional<int> index = std::nullopt);
  bool remove_page(int index);
  bool move_page(int index, int direction);

  GroupModel* group_for_layer(const QString& layer_id);
  std::optional<GroupModel> group_layers(const std::vector<QString>& layer_ids,
                                         const QString& name = QString());
  bool ungroup(const QString& group_id);
  std::vector<QString> expand_selection_to_groups(const std::vector<QString>& layer_ids);
  bool set_group_visible(const QString& group_id, bool visible);
  bool set_group_locked(const QString& group_id, bool locked);

  // Every layer of every page: pages in order, layers back to front.
  std::vector<std::pair<PageModel*, LayerModel*>> all_layers();
  std::vector<std::pair<const PageModel*, const LayerModel*>> all_layers() const;

  bool operator==(const ProjectModel&) const = default;

 private:
  GroupModel* group_record(const QString& group_id);
};

}  // namespace maquetra
