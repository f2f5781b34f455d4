#pragma once
// Two light objects (stars or wedges) that a burst drives together. They live in the mode the
// pair is given, which owns them; without a mode the pair keeps them itself. Each is found again by its handle, so a
// light removed by someone else is skipped.
#include "Framework/ObjectDatabase.h"

#include <array>
#include <functional>
#include <memory>

template <typename T> class LightPair
{
public:
    void Adopt(ObjectDatabase* mode, std::unique_ptr<T> first, std::unique_ptr<T> second)
    {
        database = mode;
        std::array<std::unique_ptr<T>, 2> made{std::move(first), std::move(second)};
        for (size_t i = 0; i < made.size(); ++i)
        {
            if (database != nullptr)
            {
                handles[i] = database->Add(std::move(made[i]));
            }
            else
            {
                kept[i] = std::move(made[i]);
            }
        }
    }

    // The light, or null when it has left its mode.
    T* Get(size_t index) const
    {
        if (kept[index] != nullptr)
        {
            return kept[index].get();
        }
        if (database == nullptr || !database->IsValid(handles[index]))
        {
            return nullptr;
        }
        return dynamic_cast<T*>(database->GetObject(handles[index]));
    }

    void ForEach(const std::function<void(T&)>& action) const
    {
        for (size_t i = 0; i < handles.size(); ++i)
        {
            if (T* light = Get(i))
            {
                action(*light);
            }
        }
    }

    // Takes both lights out of their mode.
    void Remove()
    {
        if (database != nullptr)
        {
            for (int& handle : handles)
            {
                database->Remove(handle);
                handle = -1;
            }
        }
        kept = {};
    }

private:
    ObjectDatabase* database = nullptr; // not owned
    std::array<int, 2> handles{-1, -1};
    std::array<std::unique_ptr<T>, 2> kept;
};
