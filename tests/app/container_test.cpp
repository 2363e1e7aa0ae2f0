/*
 * Builds the whole service container over paths in a temporary folder and checks what construction
 * alone leaves on disk: folders are made, but no settings or recent-projects file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "app/container.h"
#include "test_support.h"

namespace maquetra {
namespace {

AppPaths temp_paths(const test::TempDir& tmp) {
  PathEnvironment env;
  env.kind = RunKind::Packaged;
  env.executable_dir = tmp.file("install");
  env.local_app_data = tmp.file("local");
  return AppPaths::ensure_for(env);
}

TEST(Container, ConstructorsCreateTheirFoldersAndNoFiles) {
  test::TempDir tmp;
  const AppPaths paths = temp_paths(tmp);
  const auto container = build_container(paths);
  EXPECT_EQ(container->paths, paths);
  EXPECT_TRUE(QFileInfo(paths.data_dir + "/recovery").isDir());
  // The match is exact, so a service that adds a cache folder must be listed here; QDir sorts by
  // name by default.
  EXPECT_EQ(QDir(paths.cache_dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            (QStringList{"backdrops", "bg_remove", "text_to_image", "upscale", "upscale_onnx"}));
  EXPECT_TRUE(QFileInfo(paths.models_dir).isDir());
  EXPECT_TRUE(QFileInfo(paths.templates_dir).isDir());  // the template service creates it
  // Compares addresses: both must use one instance.
  EXPECT_EQ(container->headline_backdrop_service->text_to_image_service(),
            container->text_to_image_service.get());
  EXPECT_FALSE(QFileInfo::exists(paths.settings_file));
  EXPECT_FALSE(QFileInfo::exists(paths.recent_projects_file));
}

}  // namespace
}  // namespace maquetra
