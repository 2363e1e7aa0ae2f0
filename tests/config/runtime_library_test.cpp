/*
 * Checks that loading a shared library at run time reports failure as text beside a null pointer
 * instead of throwing. It goes from opening a file, to looking up a symbol, to fetching a named
 * entry from a library the build made.
 */
#include <gtest/gtest.h>

#include "config/runtime_library.h"
#include "test_support.h"

namespace maquetra {
namespace {

const QString kBuildFolder = QStringLiteral(MAQUETRA_LIBRARY_BUILD_DIR);
const QString kFinishing = QStringLiteral("libmaquetra_pdf_finishing.so");

TEST(RuntimeLibrary, AMissingOrDamagedFileIsReportedByName) {
  test::TempDir tmp;
  const RuntimeLibrary missing = open_runtime_library_at(tmp.file("libabsent.so"));
  EXPECT_EQ(missing.handle, nullptr);
  EXPECT_EQ(missing.failure, tmp.file("libabsent.so") + " is not installed.");

  // This file exists but cannot be loaded. Only the start of the message is fixed; the reason
  // after it is left open.
  test::write_all(tmp.file("libtext.so"), "not a shared library");
  const RuntimeLibrary damaged = open_runtime_library_at(tmp.file("libtext.so"));
  EXPECT_EQ(damaged.handle, nullptr);
  EXPECT_TRUE(damaged.failure.startsWith(tmp.file("libtext.so") + " could not be loaded: ")) << damaged.failure.toStdString();
  // Asking a library that failed to open for a symbol gives null.
  EXPECT_EQ(runtime_symbol(damaged, "anything"), nullptr);
}

TEST(RuntimeLibrary, ADevelopmentRunFindsTheBuildsLibraryAndItsEntry) {
  // The test program lies in the build tree with no lib/ folder beside it.
  const RuntimeEntry finishing = open_runtime_entry(kFinishing, kBuildFolder, "maquetra_pdf_finishing_library");
  EXPECT_NE(finishing.object, nullptr) << finishing.failure.toStdString();
  EXPECT_TRUE(finishing.failure.isEmpty());

  // The library itself opens here; lacking the entry is what marks it as foreign.
  const RuntimeEntry wrong = open_runtime_entry(kFinishing, kBuildFolder, "no_such_entry");
  EXPECT_EQ(wrong.object, nullptr);
  EXPECT_EQ(wrong.failure, kFinishing + " is not one of Maquetra's libraries.");

  const RuntimeEntry absent = open_runtime_entry(QStringLiteral("libabsent.so"), kBuildFolder, "entry");
  EXPECT_EQ(absent.object, nullptr);
  EXPECT_TRUE(absent.failure.endsWith("libabsent.so is not installed.")) << absent.failure.toStdString();
}

}  // namespace
}  // namespace maquetra
