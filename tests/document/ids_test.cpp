/*
 * Checks the text form of generated ids, file names and timestamps.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "document/ids.h"

namespace maquetra {
namespace {

TEST(Ids, UuidsAreCanonicalVersion4) {
  // The fixed 4 is the UUID version, and the class [89ab] holds the variant bits.
  const QRegularExpression canonical("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  const QString a = new_uuid();
  EXPECT_TRUE(canonical.match(a).hasMatch()) << a.toStdString();
  EXPECT_NE(a, new_uuid());
  const QString name = new_hex_name(".png");
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}\\.png$").match(name).hasMatch()) << name.toStdString();
}

TEST(Ids, TimestampsUseMicrosecondsAndUtcOffset) {
  using namespace std::chrono;
  const system_clock::time_point base = sys_days{year{2026} / 3 / 1} + hours{9} + minutes{15} + seconds{2};
  EXPECT_EQ(format_utc_iso(base + microseconds{123456}), "2026-03-01T09:15:02.123456+00:00");
  // The fraction is padded to six digits, so 50 microseconds become .000050, while a whole second
  // has no fraction at all.
  EXPECT_EQ(format_utc_iso(base + microseconds{50}), "2026-03-01T09:15:02.000050+00:00");
  EXPECT_EQ(format_utc_iso(base), "2026-03-01T09:15:02+00:00");
}

}  // namespace
}  // namespace maquetra
