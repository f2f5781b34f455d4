#pragma once
// One typed parameter of a generic message. The kind numbers are part of the message protocol:
// receivers test GetKind before reading a parameter that may come in several kinds.
#include "Base/Geometry.h"
#include "Framework/Name.h"

#include <cstdint>
#include <string>
#include <variant>

// An object's handle in its mode's database, told apart from a plain int.
struct ObjectHandle
{
    int handle = -1;
    bool operator==(const ObjectHandle&) const = default;
};

// A beat as the game's beat lines store it: the floor colour (0 to 3, 4 any floor) and the type.
struct BeatRecord
{
    int color = 0;
    int type = 0;
    bool operator==(const BeatRecord&) const = default;
};

class MessageValue
{
public:
    enum Kind : int
    {
        kNone = 0,
        kBool = 1,
        kInt = 2,
        // 3 is not used.
        kString = 4,
        kFloat = 5,
        kName = 6,
        kObject = 7,
        kVector = 8,
        kBeat = 9,
    };

    MessageValue() = default;
    MessageValue(bool value) : value(value) {}
    MessageValue(int32_t value) : value(value) {}
    MessageValue(float value) : value(value) {}
    MessageValue(double value) : value(static_cast<float>(value)) {}
    MessageValue(const char* value) : value(std::string(value ? value : "")) {}
    MessageValue(std::string value) : value(std::move(value)) {}
    MessageValue(Name value) : value(value) {}
    MessageValue(ObjectHandle value) : value(value) {}
    MessageValue(Vector2f value) : value(value) {}
    MessageValue(BeatRecord value) : value(value) {}

    int GetKind() const;

    // The value when it holds a T; otherwise throws std::bad_variant_access.
    template <typename T> const T& Get() const { return std::get<T>(value); }

    bool operator==(const MessageValue&) const = default;

private:
    std::variant<std::monostate, bool, int32_t, std::string, float, Name, ObjectHandle, Vector2f, BeatRecord> value;
};
