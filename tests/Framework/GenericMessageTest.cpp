/*
 * Checks GenericMessage as an ordered list of typed values. Add appends a value and returns the
 * message, so calls chain. GetKind reports each value's kind number. Get<T> reads a value back and
 * throws std::bad_variant_access when the stored kind differs from T. Indexes past the end resolve
 * to the message's own empty value, which has kind 0.
 */
#include "Framework/GenericMessage.h"

#include <gtest/gtest.h>

#include <variant>

TEST(GenericMessageTest, ValuesKeepOrderAndKind)
{
    GenericMessage message(nullptr, Name("GenericMessageTestScore"));
    message.Add(true)
        .Add(42)
        .Add("text")
        .Add(std::string("more"))
        .Add(1.5f)
        .Add(Name("Floor"))
        .Add(ObjectHandle{7})
        .Add(Vector2f(3.0f, 4.0f))
        .Add(BeatRecord{2, 5});
    ASSERT_EQ(message.GetCount(), 9u);
    // Kind per Add in order: a string literal and a std::string both give kind 4, so the literal
    // is stored as a string.
    const int expectedKinds[] = {1, 2, 4, 4, 5, 6, 7, 8, 9};
    for (std::size_t i = 0; i < 9; ++i)
    {
        EXPECT_EQ(message.GetKind(i), expectedKinds[i]) << "index " << i;
    }
    EXPECT_TRUE(message.Get<bool>(0));
    EXPECT_EQ(message.Get<int32_t>(1), 42);
    EXPECT_EQ(message.Get<std::string>(2), "text");
    EXPECT_EQ(message.Get<std::string>(3), "more");
    EXPECT_FLOAT_EQ(message.Get<float>(4), 1.5f);
    // Name equality ignores case, so the stored "Floor" equals "FLOOR".
    EXPECT_EQ(message.Get<Name>(5), Name("FLOOR"));
    EXPECT_EQ(message.Get<ObjectHandle>(6).handle, 7);
    EXPECT_EQ(message.Get<Vector2f>(7), Vector2f(3.0f, 4.0f));
    EXPECT_EQ(message.Get<BeatRecord>(8), (BeatRecord{2, 5}));
}

TEST(GenericMessageTest, IndexBeyondTheListIsTheEmptyValue)
{
    GenericMessage message(nullptr, Name("GenericMessageTestTwo"));
    message.Add(1).Add(2);
    EXPECT_EQ(message.GetKind(2), 0);
    EXPECT_EQ(message.GetKind(1000), 0);
    // An index out of range returns a reference to emptyValue rather than failing.
    EXPECT_EQ(&message.GetValue(2), &message.emptyValue);
    // The empty value holds no int32, so reading it as one throws.
    EXPECT_THROW(message.Get<int32_t>(2), std::bad_variant_access);
}

TEST(GenericMessageTest, GetOfTheWrongKindThrows)
{
    GenericMessage message(nullptr, Name("GenericMessageTestMixed"));
    message.Add(2.5f).Add(3).Add(ObjectHandle{3});
    // Values are not converted: a float cannot be read as an int32, nor an int32 as a float.
    EXPECT_THROW(message.Get<int32_t>(0), std::bad_variant_access);
    EXPECT_THROW(message.Get<float>(1), std::bad_variant_access);
    // An object handle is not a plain int.
    EXPECT_THROW(message.Get<int32_t>(2), std::bad_variant_access);
}

TEST(GenericMessageTest, DoublesAreStoredAsFloats)
{
    GenericMessage message(nullptr, Name("GenericMessageTestDouble"));
    message.Add(0.25);
    // Add(double) stores a float, so reading it as float gives 0.25f.
    EXPECT_EQ(message.GetKind(0), MessageValue::kFloat);
    EXPECT_FLOAT_EQ(message.Get<float>(0), 0.25f);
}
