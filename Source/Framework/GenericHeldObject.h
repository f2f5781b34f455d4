#pragma once
// Keeps every held instance of T in a process-wide set ordered by Less, so that all live
// instances of a class can be enumerated. Classes call Hold once they are fully built (Less may
// read their fields); destruction releases them.
#include <functional>
#include <set>

template <typename T, typename Less = std::less<const T*>> class GenericHeldObject
{
public:
    using HeldSet = std::set<T*, Less>;

    GenericHeldObject() = default;
    GenericHeldObject(const GenericHeldObject&) = delete;
    GenericHeldObject& operator=(const GenericHeldObject&) = delete;
    virtual ~GenericHeldObject() { Release(); }

    // Inserts this instance once.
    void Hold()
    {
        heldAs = static_cast<T*>(this);
        GetHeld().insert(heldAs);
    }
    // Erases this instance; true when it was held.
    bool Release()
    {
        if (heldAs == nullptr)
        {
            return false;
        }
        HeldSet& held = GetHeld();
        // Look up by identity: during destruction Less may no longer see the fields it orders by.
        for (auto it = held.begin(); it != held.end(); ++it)
        {
            if (*it == heldAs)
            {
                held.erase(it);
                heldAs = nullptr;
                return true;
            }
        }
        heldAs = nullptr;
        return false;
    }

    static HeldSet& GetHeld()
    {
        // Never destroyed: an instance that outlives main (its owner cut short by an exception
        // and left to the destruction of static objects) still finds the set whole when it leaves.
        static HeldSet& held = *new HeldSet;
        return held;
    }

private:
    T* heldAs = nullptr;
};
