/*
 * Tests loading of value resources: single-value tags, array tags, nested elements, empty lists,
 * typed lookup and clamping of numbers that are out of range. Each test writes a resource file
 * through the fixture, loads it by name through the manager, and reads results back with the
 * fixture's Value helper or with GetObject. Throughout, a missing attribute gives a fixed value
 * for its type, not the caller's default: zero for numbers and one for color channels.
 * Out-of-range numbers are clamped to their type's limit, and each one is logged with its file,
 * line and attribute text.
 */
#include "Framework/ValueResources.h"

#include <cfloat>
#include <climits>
#include <string>

#include "Framework/ResourceFixture.h"

namespace
{
// The fixture adds nothing, so these tests have a name of their own under TEST_F.
class ValueResourcesTest : public ResourceFixture
{
};
} // namespace

TEST_F(ValueResourcesTest, SingleValueTags)
{
    WriteResources("values", R"(
  <bool name="b_true" value="true"/>
  <bool name="b_caps" value="True"/>
  <bool name="b_digit" value="1"/>
  <bool name="b_none"/>
  <int name="i" value="-42"/>
  <int name="i_text" value="many"/>
  <int name="i_none"/>
  <float name="f" value="2.5e1"/>
  <float name="f_none"/>
  <string name="s" value="Caf&#xE9; &amp; bar"/>
  <string name="s_none"/>
  <vector2f name="v" x="1.5" y="-2"/>
  <vector2f name="v_half" x="3"/>
  <rectf name="r" x="1" y="2" w="30" h="40"/>
  <colorf name="c" r="0.5" g="0.25" b="0" a="0.75"/>
  <colorf name="c_rgb" r="0.1" g="0.2" b="0.3"/>
  <colorf name="c_none"/>)");
    manager->Load("values");

    EXPECT_TRUE(Value<bool>("b_true", false));
    // Only lowercase "true" reads as true; "True", "1" and a missing value all read as false, and
    // the default of true is ignored.
    EXPECT_FALSE(Value<bool>("b_caps", true));
    EXPECT_FALSE(Value<bool>("b_digit", true));
    EXPECT_FALSE(Value<bool>("b_none", true));
    EXPECT_EQ(Value<int>("i", 0), -42);
    EXPECT_EQ(Value<int>("i_text", 7), 0) << "non-numeric text reads 0, not the caller's default";
    // A missing value reads 0, just like non-numeric text.
    EXPECT_EQ(Value<int>("i_none", 7), 0);
    // Exponent notation is accepted: 2.5e1 reads as 25.
    EXPECT_FLOAT_EQ(Value<float>("f", 0), 25.0f);
    EXPECT_FLOAT_EQ(Value<float>("f_none", 3), 0.0f);
    // Character and entity references are decoded, and the numeric reference comes back as UTF-8
    // bytes.
    EXPECT_EQ(Value<std::string>("s", ""), "Caf\xC3\xA9 & bar");
    EXPECT_EQ(Value<std::string>("s_none", "x"), "");
    EXPECT_EQ(Value<Vector2f>("v", {}), Vector2f(1.5f, -2.0f));
    // The missing y becomes 0, not the default's 9.
    EXPECT_EQ(Value<Vector2f>("v_half", {9, 9}), Vector2f(3.0f, 0.0f));
    EXPECT_EQ(Value<Rectf>("r", {}), Rectf(1, 2, 30, 40));
    EXPECT_EQ(Value<ColorF>("c", {}), ColorF(0.5f, 0.25f, 0.0f, 0.75f));
    // Leaving out alpha gives 1, so the color is opaque.
    EXPECT_EQ(Value<ColorF>("c_rgb", {}), ColorF(0.1f, 0.2f, 0.3f, 1.0f));
    // With no attributes every channel, alpha included, is 1 (opaque white) instead of the
    // caller's zeros.
    EXPECT_EQ(Value<ColorF>("c_none", {0, 0, 0, 0}), ColorF(1, 1, 1, 1));
}

TEST_F(ValueResourcesTest, ListTags)
{
    WriteResources("lists", R"(
  <boolarray name="bools"><bool value="true"/><bool value="false"/><bool value="yes"/></boolarray>
  <intarray name="ints"><int value="1"/><int value="2"/></intarray>
  <floatarray name="floats"><float value=".5"/></floatarray>
  <stringarray name="strings"><string value="a"/><string/><string value="c"/></stringarray>
  <vector2farray name="points"><vector2f x="1" y="2"/><vector2f x="3" y="4"/></vector2farray>
  <rectfarray name="rects"><rectf x="1" y="2" w="3" h="4"/></rectfarray>
  <colorfarray name="colors"><colorf r="0"/><colorf/></colorfarray>)");
    manager->Load("lists");

    // "yes" reads as false, like any text other than "true".
    EXPECT_EQ(Value<BoolArray>("bools", {}), (BoolArray{true, false, false}));
    EXPECT_EQ(Value<IntArray>("ints", {}), (IntArray{1, 2}));
    EXPECT_EQ(Value<FloatArray>("floats", {}), (FloatArray{0.5f}));
    // A string element without a value keeps its place as an empty string.
    EXPECT_EQ(Value<StringArray>("strings", {}), (StringArray{"a", "", "c"}));
    EXPECT_EQ(Value<Vector2fArray>("points", {}), (Vector2fArray{{1, 2}, {3, 4}}));
    EXPECT_EQ(Value<RectfArray>("rects", {}), (RectfArray{{1, 2, 3, 4}}));
    // Each channel left out of a list color is 1, just as for single colors.
    EXPECT_EQ(Value<ColorFArray>("colors", {}), (ColorFArray{{0, 1, 1, 1}, {1, 1, 1, 1}}));
}

TEST_F(ValueResourcesTest, EveryStartTagInsideAListCountsWhereverItIs)
{
    WriteResources("nested", R"(
  <intarray name="ints">
    <int value="1"/>
    <int value="2"/>
    <group value="ignored text"><int value="4"/></group>
    <int value="3"/>
  </intarray>
  <int name="next" value="9"/>)");
    manager->Load("nested");
    // The group element becomes an entry of 0, because its non-numeric value reads as zero. The
    // int nested inside it then adds 4, so depth does not matter.
    EXPECT_EQ(Value<IntArray>("ints", {}), (IntArray{1, 2, 0, 4, 3}));
    EXPECT_EQ(Value<int>("next", 0), 9) << "the reader stops after the list's end tag";
}

TEST_F(ValueResourcesTest, EmptyListIsAnEmptyVectorNotAMissingResource)
{
    WriteResources("empty", R"(
  <floatarray name="none"></floatarray>
  <intarray name="closed"/>
  <int name="after" value="1"/>)");
    // An open/close pair and a self-closing tag both give a present, empty vector, and loading
    // goes on to the next element.
    manager->Load("empty");
    const FloatArray* none = manager->GetObject<FloatArray>(Name("none"));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->empty());
    const IntArray* closed = manager->GetObject<IntArray>(Name("closed"));
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(closed->empty());
    EXPECT_EQ(Value<int>("after", 0), 1);
}

TEST_F(ValueResourcesTest, ListsOfTheWrongTypeAreNotFound)
{
    WriteResources("typed", R"(<intarray name="ints"><int value="1"/></intarray>)");
    manager->Load("typed");
    // A lookup with a different type returns null even though the name exists.
    EXPECT_EQ(manager->GetObject<FloatArray>(Name("ints")), nullptr);
    EXPECT_EQ(manager->GetObject<int>(Name("ints")), nullptr);
    // Lookup folds case, so "INTS" finds the list.
    EXPECT_NE(manager->GetObject<IntArray>(Name("INTS")), nullptr);
}

TEST_F(ValueResourcesTest, NumbersBeyondTheirTypeAreClampedAndLoggedWithFileLineAndAttribute)
{
    // Log capture starts before Load, so it records the range messages written during loading.
    CaptureLog();
    WriteResources("big_values", R"(<int name="big" value="12345678901234567890123"/>
  <int name="low" value="-99999999999"/>
  <float name="far" value="1e39"/>
  <colorf name="bright" r="0.5" g="1e40"/>
  <intarray name="list"><int value="7"/>
    <int value="99999999999"/></intarray>
  <int name="fine" value="2147483647"/>)");
    manager->Load("big_values");
    // Out-of-range values clamp to the type's limit in the direction of the overflow: INT_MAX for
    // the large value, INT_MIN for the large negative one.
    EXPECT_EQ(Value<int>("big", 0), INT_MAX);
    EXPECT_EQ(Value<int>("low", 0), INT_MIN);
    EXPECT_EQ(Value<float>("far", 0.0f), FLT_MAX);
    // The clamped channel sits beside r=0.5, which loads normally.
    EXPECT_EQ(Value<ColorF>("bright", {}).g, FLT_MAX);
    EXPECT_EQ(Value<IntArray>("list", {}), (IntArray{7, INT_MAX}));
    // The value equals INT_MAX exactly, so it loads without clamping.
    EXPECT_EQ(Value<int>("fine", 0), INT_MAX);
    const std::string log = CapturedLog();
    // Each expected message names the file, the element's line, the attribute as written and the
    // value used. 3.40282e+38 is FLT_MAX printed with six significant digits.
    for (const char* line : {
             R"(big_values (line 2): value="12345678901234567890123" does not fit a whole number; 2147483647 is used.)",
             R"(big_values (line 3): value="-99999999999" does not fit a whole number; -2147483648 is used.)",
             R"(big_values (line 4): value="1e39" does not fit a number; 3.40282e+38 is used.)",
             R"(big_values (line 5): g="1e40" does not fit a number; 3.40282e+38 is used.)",
             R"(big_values (line 7): value="99999999999" does not fit a whole number; 2147483647 is used.)",
         })
        EXPECT_NE(log.find(line), std::string::npos) << line << "\nin\n" << log;
    // Clamped values are logged without a following quote, so this pattern can match only a logged
    // attribute text ending in 2147483647, which here would be "fine".
    EXPECT_EQ(log.find("2147483647\""), std::string::npos) << "a number that fits is not logged";
}

TEST_F(ValueResourcesTest, EveryNumberAttributeHasItsOwnDefaultAndItsOwnRangeLog)
{
    const struct
    {
        const char* tag;
        const char* attribute;
        int line; // of the element in the file written below
    } attributes[] = {
        {"int", "value", 3}, {"float", "value", 4}, {"vector2f", "x", 5}, {"vector2f", "y", 5},
        {"rectf", "x", 6},   {"rectf", "y", 6},     {"rectf", "w", 6},    {"rectf", "h", 6},
        {"colorf", "r", 7},  {"colorf", "g", 7},    {"colorf", "b", 7},   {"colorf", "a", 7},
    };
    CaptureLog();
    WriteResources("every", R"(
  <int name="i" value="99999999999"/>
  <float name="f" value="1e39"/>
  <vector2f name="v" x="1e39" y="-1e39"/>
  <rectf name="r" x="1e39" y="1e39" w="1e39" h="1e39"/>
  <colorf name="c" r="1e39" g="1e39" b="1e39" a="1e39"/>
  <rectf name="r_none"/>
  <vector2f name="v_none"/>
  <rectfarray name="r_list"><rectf w="2"/></rectfarray>)");
    manager->Load("every");
    const std::string log = CapturedLog();
    for (const auto& a : attributes)
    {
        // The search runs up to the attribute's opening quote, so every attribute needs its own
        // message; one message per element would match only a single attribute.
        const std::string place = "every (line " + std::to_string(a.line) + "): " + a.attribute + "=\"";
        EXPECT_NE(log.find(place), std::string::npos) << a.tag << " " << a.attribute << "\n" << log;
    }
    // A rect or vector with no attributes reads as all zeros, not the caller's nines.
    EXPECT_EQ(Value<Rectf>("r_none", {9, 9, 9, 9}), Rectf(0, 0, 0, 0));
    EXPECT_EQ(Value<Vector2f>("v_none", {9, 9}), Vector2f(0, 0));
    // Inside a list, each part of a rect that is left out is 0, and the given width 2 is kept.
    EXPECT_EQ(Value<RectfArray>("r_list", {}), (RectfArray{{0, 0, 2, 0}}));
}
