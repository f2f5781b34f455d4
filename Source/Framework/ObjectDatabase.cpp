/*
 * Owns a mode's objects in a slot vector and hands out handles that pack a generation above the
 * slot number, so a handle to a reused slot stops being valid. Removal only marks an entry;
 * DeleteRemoved, run from Update and the destructor, destroys the object later and frees the slot.
 * Objects that draw are kept in a draw list sorted by ascending depth, which sets the drawing
 * order, and input walks that list in reverse. Focus, capture and hover handles pick the first
 * receiver of key and mouse events.
 */
#include "Framework/ObjectDatabase.h"

#include "Base/Log.h"
#include "Base/Profiling.h"
#include "Framework/IDatabaseHost.h"
#include "Framework/Object.h"
#include "Framework/TypeName.h"

#include <algorithm>

namespace
{
// Each message name is interned on first use and reused for every later message.
const Name& AddMessage()
{
    static const Name name("Add");
    return name;
}
const Name& RemoveMessage()
{
    static const Name name("Remove");
    return name;
}
const Name& ControlEnterMessage()
{
    static const Name name("ControlEnter");
    return name;
}
const Name& ControlLeaveMessage()
{
    static const Name name("ControlLeave");
    return name;
}
} // namespace

ObjectDatabase::ObjectDatabase()
{
    entries.reserve(256);
}

ObjectDatabase::~ObjectDatabase()
{
    LOG("Destroying ObjectDatabase (%s): Final Size = %d\n", GetTypeName(typeid(*this)).c_str(),
        static_cast<int>(entries.size()));
    // Marks every live object removed and clears the event handles, so DeleteRemoved destroys them
    // all; none is sent the Remove message, which only Remove sends.
    for (Entry& entry : entries)
    {
        if (entry.state == kLive)
        {
            entry.state = kRemoved;
        }
    }
    focus = capture = hover = -1;
    DeleteRemoved();
}

void ObjectDatabase::HandleMessage(const ObjectMessage&) {}

bool ObjectDatabase::IsValid(int handle) const
{
    // Handles of high generations are negative; only -1 means none.
    if (handle == -1)
    {
        return false;
    }
    const std::size_t slot = static_cast<std::size_t>(SlotOf(handle));
    return slot < entries.size() && entries[slot].handle == handle && entries[slot].state == kLive;
}

Object* ObjectDatabase::GetObject(int handle) const
{
    return IsValid(handle) ? entries[static_cast<std::size_t>(SlotOf(handle))].object.get() : nullptr;
}

Object* ObjectDatabase::FindByName(Name name) const
{
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : GetObject(found->second);
}

const std::vector<int>& ObjectDatabase::GetGroup(Name groupName)
{
    return groups[groupName];
}

int ObjectDatabase::Add(std::unique_ptr<Object> object)
{
    if (!object)
    {
        return -1;
    }
    // An object already bound carries its handle; the slot is checked to hold this very object
    // before that handle is trusted.
    const int known = object->handle;
    if (known != -1 && static_cast<std::size_t>(SlotOf(known)) < entries.size())
    {
        Entry& entry = entries[static_cast<std::size_t>(SlotOf(known))];
        if (entry.object.get() == object.get())
        {
            if (entry.state == kLive)
            {
                // Already ours: keep the one owner.
                (void)object.release();
                return known;
            }
            // Removed but not yet deleted: it leaves the old slot and is added afresh.
            (void)entry.object.release();
        }
    }
    return Bind(std::move(object));
}

int ObjectDatabase::Bind(std::unique_ptr<Object> object)
{
    // Free slots are reused before the vector grows; a new slot is queued and then taken at once
    // below.
    if (freeSlots.empty())
    {
        entries.emplace_back();
        freeSlots.push_back(static_cast<int>(entries.size() - 1));
    }
    Object* raw = object.get();
    const Name name = raw->GetName();
    const Name group = raw->GetGroup();
    // The oldest freed slot is taken first.
    const int slot = freeSlots.front();
    freeSlots.erase(freeSlots.begin());
    Entry& entry = entries[static_cast<std::size_t>(slot)];
    entry.object = std::move(object);
    // The component interfaces are looked up once here, so drawing and input need no casts later.
    entry.drawable = dynamic_cast<IDrawable*>(raw);
    entry.bounds = dynamic_cast<IBounds*>(raw);
    entry.input = dynamic_cast<IInputHandler*>(raw);
    entry.enable = dynamic_cast<IEnable*>(raw);
    entry.visible = dynamic_cast<IVisible*>(raw);
    entry.state = kLive;
    // The new generation is one above the slot's last handle: a slot whose handle was 0x00010003
    // gets generation 2 and handle 0x00020003. Generations from 0x8000 make the handle negative,
    // which IsValid allows.
    const int generation = static_cast<int16_t>(static_cast<uint32_t>(entry.handle) >> 16) + 1;
    const int handle =
        static_cast<int>((static_cast<uint32_t>(generation) & 0xFFFFu) << 16 | static_cast<uint32_t>(slot));
    entry.handle = handle;
    raw->handle = handle;
    raw->owningMode = this;
    entry.name = name;
    entry.group = group;
    if (entry.drawable)
    {
        drawList.push_back(handle);
    }
    if (!entry.name.IsEmpty())
    {
        // A later object of the same name takes the name over.
        byName[entry.name] = handle;
    }
    if (!entry.group.IsEmpty())
    {
        groups[entry.group].push_back(handle);
    }
    // The Add message comes after all bookkeeping, so the object can already be found by handle,
    // name and group.
    raw->HandleMessage(ObjectMessage{-1, AddMessage()});
    return handle;
}

void ObjectDatabase::Remove(int handle)
{
    if (!IsValid(handle))
    {
        return;
    }
    Entry& entry = entries[static_cast<std::size_t>(SlotOf(handle))];
    // Every event handle pointing at the object is cleared, and a lost capture is handed back to
    // the host.
    if (focus == handle)
    {
        focus = -1;
    }
    if (capture == handle)
    {
        capture = -1;
        if (host)
        {
            host->CaptureMouse(false);
        }
    }
    if (hover == handle)
    {
        hover = -1;
    }
    std::erase(drawList, handle);
    // A later object of the same name owns the name now; leave its mapping alone.
    if (auto found = byName.find(entry.name); found != byName.end() && found->second == handle)
    {
        byName.erase(found);
    }
    if (auto found = groups.find(entry.group); found != groups.end())
    {
        std::erase(found->second, handle);
    }
    Object* object = entry.object.get();
    // Marked before the Remove message, so the object no longer counts as valid while it handles
    // it. It stays in memory until DeleteRemoved.
    entry.state = kRemoved;
    object->HandleMessage(ObjectMessage{-1, RemoveMessage()});
}

void ObjectDatabase::RemoveByName(Name name)
{
    if (auto found = byName.find(name); found != byName.end())
    {
        Remove(found->second);
    }
}

void ObjectDatabase::RemoveGroup(Name groupName)
{
    auto found = groups.find(groupName);
    if (found == groups.end())
    {
        return;
    }
    // A copy, because each Remove erases the handle from this very vector.
    const std::vector<int> members = found->second;
    for (int handle : members)
    {
        Remove(handle);
    }
}

void ObjectDatabase::SetFocus(Object* object)
{
    // Only an object this database holds, under its current handle, can take focus; anything else
    // clears it.
    focus = (object && GetObject(object->handle) == object) ? object->handle : -1;
}

void ObjectDatabase::SetCapture(Object* object)
{
    capture = (object && GetObject(object->handle) == object) ? object->handle : -1;
    if (host)
    {
        host->CaptureMouse(capture != -1);
    }
}

void ObjectDatabase::Broadcast(const ObjectMessage& message)
{
    // The database hears the message before any object does.
    HandleMessage(message);
    // By index, re-reading the size: receivers may add objects, which hear it too.
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].state == kLive)
        {
            entries[i].object->HandleMessage(message);
        }
    }
}

void ObjectDatabase::Update(float step)
{
    // Objects removed during the loop are still in memory; they are destroyed only after every
    // object has updated.
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].state == kLive)
        {
            entries[i].object->Update(step);
        }
    }
    DeleteRemoved();
    // Stable by depth, ascending: equal depths keep the order they were added in, and the last
    // entry is topmost for input.
    std::stable_sort(drawList.begin(), drawList.end(),
                     [this](int a, int b)
                     {
                         return entries[static_cast<std::size_t>(SlotOf(a))].drawable->GetDepth() <
                                entries[static_cast<std::size_t>(SlotOf(b))].drawable->GetDepth();
                     });
    // Hover is refreshed each frame even without a mouse move, from the host's mouse or the last
    // position seen.
    const Vector2<int> mouse = host ? host->GetLastMousePosition() : lastMouse;
    ProcessControlEvents(mouse.x, mouse.y);
}

void ObjectDatabase::DeleteRemoved()
{
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].state != kRemoved)
        {
            continue;
        }
        // Out of the entry first: the object's destructor may reach back into this database.
        std::unique_ptr<Object> doomed = std::move(entries[i].object);
        Entry& entry = entries[i];
        entry.drawable = nullptr;
        entry.bounds = nullptr;
        entry.input = nullptr;
        entry.enable = nullptr;
        entry.visible = nullptr;
        entry.name = {};
        entry.group = {};
        entry.state = kFree;
        // The slot goes back to the queue with its handle kept, so the next Bind raises its
        // generation.
        freeSlots.push_back(static_cast<int>(i));
        doomed.reset();
    }
}

void ObjectDatabase::Draw()
{
    PROFILE_SCOPE("&ObjectDatabase::Draw");
    // A copy: drawing code may remove objects.
    const std::vector<int> order = drawList;
    for (int handle : order)
    {
        // Objects removed by an earlier Draw are skipped.
        if (IsValid(handle))
        {
            entries[static_cast<std::size_t>(SlotOf(handle))].drawable->Draw();
        }
    }
}

bool ObjectDatabase::AcceptsInput(int handle) const
{
    if (!IsValid(handle))
    {
        return false;
    }
    const Entry& entry = entries[static_cast<std::size_t>(SlotOf(handle))];
    // Takes input only with a handler, when not disabled and not hidden; a missing enable or
    // visible interface counts as yes.
    return entry.input != nullptr && (entry.enable == nullptr || entry.enable->IsEnabled()) &&
           (entry.visible == nullptr || entry.visible->IsVisible());
}

void ObjectDatabase::ProcessControlEvents(int x, int y)
{
    PROFILE_SCOPE("&ObjectDatabase::ProcessControlEvents");
    const std::vector<int> order = drawList;
    // From the top of the draw order down, the first input object whose bounds hold the point
    // becomes hover and ends the search. A hovered object passed over above it leaves.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
    {
        const int handle = *it;
        if (!AcceptsInput(handle))
        {
            continue;
        }
        const IBounds* bounds = entries[static_cast<std::size_t>(SlotOf(handle))].bounds;
        if (bounds == nullptr)
        {
            continue;
        }
        if (bounds->Contains(static_cast<float>(x), static_cast<float>(y)))
        {
            if (hover != handle)
            {
                MakeHover(handle);
            }
            return;
        }
        if (hover == handle)
        {
            LeaveHover();
        }
    }
}

void ObjectDatabase::MakeHover(int handle)
{
    if (hover != -1)
    {
        LeaveHover();
    }
    hover = handle;
    // The new hover hears OnMouseEnter, then every object hears ControlEnter through Broadcast.
    Dispatch(handle, true, [](IInputHandler* input) { return input->OnMouseEnter(); });
    Broadcast(ObjectMessage{handle, ControlEnterMessage()});
}

void ObjectDatabase::LeaveHover()
{
    const int leaving = hover;
    Dispatch(leaving, true, [](IInputHandler* input) { return input->OnMouseLeave(); });
    Broadcast(ObjectMessage{leaving, ControlLeaveMessage()});
    // A receiver may have set a new hover during the callbacks; that one is kept.
    if (hover == leaving)
    {
        hover = -1;
    }
}

MessageResult ObjectDatabase::Dispatch(int target, bool exclusive, const InputCall& call)
{
    // The event is offered first to the target, then to drawable objects from the top down, then
    // to objects that do not draw, in slot order; the first to handle it ends the search.
    const bool targetTakes = target != -1 && AcceptsInput(target);
    if (targetTakes && call(entries[static_cast<std::size_t>(SlotOf(target))].input) == MessageResult::Handled)
    {
        return MessageResult::Handled;
    }
    // The target keeps the event although it did not handle it; it may have been removed by its
    // own handler meanwhile, which changes nothing here.
    if (exclusive && targetTakes)
    {
        return MessageResult::Handled;
    }
    const std::vector<int> order = drawList;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
    {
        if (*it != target && AcceptsInput(*it) &&
            call(entries[static_cast<std::size_t>(SlotOf(*it))].input) == MessageResult::Handled)
        {
            return MessageResult::Handled;
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const Entry& entry = entries[i];
        if (entry.state != kLive || entry.drawable != nullptr || entry.handle == target || !AcceptsInput(entry.handle))
        {
            continue;
        }
        if (call(entry.input) == MessageResult::Handled)
        {
            return MessageResult::Handled;
        }
    }
    return MessageResult::NotHandled;
}

MessageResult ObjectDatabase::KeyDown(int key)
{
    // Keys start at the focus object but fall through to the others when it does not handle them.
    return Dispatch(focus, false, [key](IInputHandler* input) { return input->OnKeyDown(key); });
}

MessageResult ObjectDatabase::KeyUp(int key)
{
    return Dispatch(focus, false, [key](IInputHandler* input) { return input->OnKeyUp(key); });
}

MessageResult ObjectDatabase::MouseMove(int x, int y)
{
    // Hover is updated before the move is dispatched, and a captured object takes every move
    // exclusively.
    lastMouse = {x, y};
    ProcessControlEvents(x, y);
    return Dispatch(capture, true, [x, y](IInputHandler* input) { return input->OnMouseMove(x, y); });
}

MessageResult ObjectDatabase::MouseDown(MouseButton button, int x, int y)
{
    // Buttons go to the hover object; when it takes input, no other object is offered them.
    return Dispatch(hover, true, [=](IInputHandler* input) { return input->OnMouseDown(button, x, y); });
}

MessageResult ObjectDatabase::MouseUp(MouseButton button, int x, int y)
{
    return Dispatch(hover, true, [=](IInputHandler* input) { return input->OnMouseUp(button, x, y); });
}

void ObjectDatabase::MouseLeave()
{
    if (hover != -1)
    {
        LeaveHover();
    }
}
