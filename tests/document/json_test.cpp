/*
 * Checks how JSON values are written as text and parsed back, and how fields are read leniently
 * from a JSON object. The JsonText cases compare the written text character for character and look
 * at what a parse error says. The RecordReader cases wrap an object in a reader that answers a bad
 * field with a fallback and notes the problem in a shared FieldIssues, so reading goes on and one
 * later call throws the collected problems together.
 */
#include <gtest/gtest.h>

#include "document/json.h"
#include "document/record_reader.h"

namespace maquetra {
namespace {

TEST(JsonText, IndentedFormsDifferOnlyInNonAscii) {
  const Json value = {{"name", "Caf\xc3\xa9 \xf0\x9f\x98\x80"}, {"n", 1}, {"list", {1.5, true, nullptr}}};
  EXPECT_EQ(dump_indented(value, NonAscii::Raw),
            "{\n  \"name\": \"Caf\xc3\xa9 \xf0\x9f\x98\x80\",\n  \"n\": 1,\n  \"list\": [\n    1.5,\n"
            "    true,\n    null\n  ]\n}");
  // The emoji lies above U+FFFF, so its escape is a surrogate pair: U+1F600 less 0x10000 is
  // 0xF600, whose upper ten bits give d83d and lower ten give de00.
  EXPECT_EQ(dump_indented(value, NonAscii::Escaped),
            "{\n  \"name\": \"Caf\\u00e9 \\ud83d\\ude00\",\n  \"n\": 1,\n  \"list\": [\n    1.5,\n"
            "    true,\n    null\n  ]\n}");
}

TEST(JsonText, OneLineAndCompactForms) {
  // A braced list made only of pairs that start with a string becomes an object, another list an
  // array: "results" is an object, while "errors", holding one string, is an array.
  const Json value = {{"results", {{"a", true}, {"b", {{"x", 2}}}}}, {"errors", {"e: \xc3\xa9"}},
                      {"failed", Json::array()}};
  EXPECT_EQ(dump_line(value),
            "{\"results\": {\"a\": true, \"b\": {\"x\": 2}}, \"errors\": [\"e: \\u00e9\"], \"failed\": []}");
  EXPECT_EQ(dump_compact(Json{{"a", 1}, {"b", {1, 2}}}), "{\"a\":1,\"b\":[1,2]}");
}

// A whole decimal keeps its ".0", so that reading the text back gives a decimal again and not an
// integer.
TEST(JsonText, DecimalsKeepAFraction) {
  EXPECT_EQ(dump_compact(Json(10.0)), "10.0");
  EXPECT_EQ(dump_compact(Json(0.25)), "0.25");
}

TEST(JsonText, ParseErrorsAreReadable) {
  try {
    parse_json(std::string_view("{\"a\": }"));
    FAIL() << "no error";
  } catch (const JSONDecodeError& error) {
    // rfind with position 0 can match only at the very start, so this tests for the prefix.
    EXPECT_EQ(std::string(error.what()).rfind("Invalid JSON: ", 0), 0u) << error.what();
    EXPECT_STREQ(error.type_name(), "JSONDecodeError");
  }
}

// The texts fail in different places: after a leading number, inside a misspelt literal, and in a
// string that has no closing quote.
TEST(JsonText, ParseErrorsNeverQuoteTheText) {
  // A file a link led to (the hosts file, a key) must not reach a message.
  for (const char* text : {"127.0.0.1 localhost secret-host", "{\"a\": tru secret}", "\"unterminated secret"}) {
    SCOPED_TRACE(text);
    try {
      parse_json(std::string_view(text));
      FAIL() << "no error";
    } catch (const JSONDecodeError& error) {
      EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos) << error.what();
      EXPECT_EQ(std::string(error.what()).find("127"), std::string::npos) << error.what();
    }
  }
}

TEST(JsonText, TheContainerBoundCanBeRaised) {
  std::string text = "[";
  for (int i = 0; i < 10; ++i) text += i == 0 ? "[]" : ",[]";
  text += "]";
  // The bound counts the outer list too: ten inner lists and the outer one make 11 containers, so
  // 10 refuses the text and 11 just admits it.
  EXPECT_THROW(parse_json(std::string_view(text), "list.json", 10), JSONDecodeError);
  EXPECT_EQ(parse_json(std::string_view(text), "list.json", 11).size(), 10u);
}

// One value with the answer expected from each coercion; nullopt means that the coercion refuses
// the value.
struct CoercionCase {
  Json value;
  std::optional<long long> integer;
  std::optional<double> decimal;
  std::optional<bool> boolean;
};

// The conversions are not symmetric: 1 counts as true but 7 is no boolean, and true is no number.
// 7.0 passes as an integer because it has no fraction, and " 42 " is read despite its spaces.
TEST(RecordReader, LenientCoercions) {
  const std::vector<CoercionCase> cases = {
      {Json(7), 7, 7.0, std::nullopt},
      {Json(1), 1, 1.0, true},
      {Json(7.0), 7, 7.0, std::nullopt},
      {Json(7.5), std::nullopt, 7.5, std::nullopt},
      {Json(" 42 "), 42, 42.0, std::nullopt},
      {Json("2.5"), std::nullopt, 2.5, std::nullopt},
      {Json("seven"), std::nullopt, std::nullopt, std::nullopt},
      {Json(""), std::nullopt, std::nullopt, std::nullopt},
      {Json("true"), std::nullopt, std::nullopt, true},
      {Json("No"), std::nullopt, std::nullopt, false},
      {Json(true), std::nullopt, std::nullopt, true},
      {Json(nullptr), std::nullopt, std::nullopt, std::nullopt},
  };
  for (const CoercionCase& c : cases) {
    SCOPED_TRACE(c.value.dump());
    EXPECT_EQ(coerce_integer(c.value), c.integer);
    EXPECT_EQ(coerce_decimal(c.value), c.decimal);
    EXPECT_EQ(coerce_boolean(c.value), c.boolean);
  }
}

TEST(RecordReader, CollectsEveryIssueWithItsPath) {
  const Json value = {{"count", "many"}, {"ratio", 3}, {"kind", "odd"}, {"tags", {"a", 1}}, {"extra", 1}};
  FieldIssues issues;
  const RecordReader r(value, "root", issues);
  EXPECT_EQ(r.integer("count", 5), 5);
  // A number out of range yields the default, 0.5, and is not clamped to the nearer bound, 1.
  EXPECT_EQ(r.decimal("ratio", 0.5, 0.0, 1.0), 0.5);
  EXPECT_EQ(r.literal("kind", "a", {"a", "b"}), "a");
  // Only the bad item is dropped; the good one stays, and the issue names the bad one by its index
  // from zero.
  EXPECT_EQ(r.text_list("tags"), QStringList{"a"});
  EXPECT_EQ(r.required_text("name"), "");
  // An absent optional field gives its default without an issue, unlike the required "name" above.
  EXPECT_EQ(r.text("missing", "dflt"), "dflt");
  try {
    issues.throw_if_any();
    FAIL() << "no error";
  } catch (const ValidationError& error) {
    // The lines follow the order of the read calls above, and the unread "extra" field adds none.
    EXPECT_STREQ(error.what(),
                 "root.count: must be a whole number\n"
                 "root.ratio: must be between 0 and 1\n"
                 "root.kind: must be one of 'a', 'b'\n"
                 "root.tags[1]: must be text\n"
                 "root.name: is required");
  }
}

// "zeta" stands before "alpha" in the input, so a container that sorts its keys would fail here.
// The text "3" also shows that map values are coerced like single fields.
TEST(RecordReader, MapsKeepFileOrder) {
  const Json value = {{"usage", {{"zeta", "3"}, {"alpha", 1}}}};
  FieldIssues issues;
  const RecordReader r(value, "", issues);
  const OrderedMap<int> usage = r.integer_map("usage");
  ASSERT_EQ(usage.size(), 2);
  EXPECT_EQ(usage[0], (QPair<QString, int>{"zeta", 3}));
  EXPECT_EQ(usage[1], (QPair<QString, int>{"alpha", 1}));
  EXPECT_TRUE(issues.empty());
}

}  // namespace
}  // namespace maquetra
