/*
 * Builds a ValueFormat for each value type and registers it twice, once for the single-value tag
 * and once for its "array" tag. Numeric types go through Numbers. Numbers pairs a reader, which
 * takes each named attribute or its default, with a range check that logs the numbers clamped by
 * reading. Bool and string use plain readers with no range check.
 */
#include "Framework/ValueResources.h"

#include <array>
#include <string>
#include <tuple>
#include <type_traits>

#include "Framework/ResourceManager.h"
#include "Framework/ValueRangeLog.h"
#include "Framework/ValueResourceFactory.h"

namespace
{
template <typename Number> struct NumberAttribute
{
    const char* name;
    Number defaultValue;
};

// A value built from numbers, one attribute each, passed to T's constructor in the order given.
template <typename T, typename Number, size_t N> ValueFormat<T> Numbers(const NumberAttribute<Number> (&attributes)[N])
{
    // Copied into a std::array so that both lambdas can capture the attributes by value and
    // outlive the caller's braced array.
    const std::array<NumberAttribute<Number>, N> fields = std::to_array(attributes);
    auto read = [fields](const IAttributeContainer& element)
    {
        std::array<Number, N> numbers;
        for (size_t i = 0; i < N; ++i)
        {
            // Chosen at compile time, so only the getter matching Number is instantiated.
            if constexpr (std::is_same_v<Number, int>)
                numbers[i] = element.GetInt(fields[i].name, fields[i].defaultValue);
            else
                numbers[i] = element.GetFloat(fields[i].name, fields[i].defaultValue);
        }
        // The numbers become T's constructor arguments in the order listed. Example: rectf with
        // x="2" and w="5" builds Rectf(2, 0, 5, 0).
        return std::make_from_tuple<T>(numbers);
    };
    auto checkRange = [fields](const XMLParser& parser, const IAttributeContainer& element)
    {
        for (const auto& field : fields)
        {
            if constexpr (std::is_same_v<Number, int>)
                LogIfIntClamped(parser, element, field.name);
            else
                LogIfFloatClamped(parser, element, field.name);
        }
    };
    return {read, checkRange};
}

template <typename T> void RegisterValueTags(ResourceManager& manager, const std::string& tag, ValueFormat<T> format)
{
    manager.RegisterFactory(tag, std::make_unique<ValueResourceFactory<T>>(format));
    // The same format serves both tags, so each list element is read and range-checked exactly
    // like a single value.
    manager.RegisterFactory(tag + "array", std::make_unique<ValueArrayResourceFactory<T>>(format));
}
} // namespace

void RegisterValueResourceFactories(ResourceManager& manager)
{
    // "true" or "false"; anything else reads false.
    RegisterValueTags<bool>(manager, "bool",
                            {[](const IAttributeContainer& element) { return element.GetBool("value", false); }});
    // Example: an int element with value="7" loads 7, and an intarray yields each child's value in
    // document order.
    RegisterValueTags(manager, "int", Numbers<int, int>({{"value", 0}}));
    RegisterValueTags(manager, "float", Numbers<float, float>({{"value", 0.0f}}));
    RegisterValueTags<std::string>(manager, "string",
                                   {[](const IAttributeContainer& element) { return element.GetString("value"); }});
    RegisterValueTags(manager, "vector2f", Numbers<Vector2f, float>({{"x", 0.0f}, {"y", 0.0f}}));
    RegisterValueTags(manager, "rectf", Numbers<Rectf, float>({{"x", 0.0f}, {"y", 0.0f}, {"w", 0.0f}, {"h", 0.0f}}));
    // An omitted component is 1, so a colour without alpha is opaque.
    RegisterValueTags(manager, "colorf", Numbers<ColorF, float>({{"r", 1.0f}, {"g", 1.0f}, {"b", 1.0f}, {"a", 1.0f}}));
}
