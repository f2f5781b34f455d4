#pragma once
// The live objects of one mode. Hands out handles with a generation number, finds objects by
// name and group, updates them, draws them in depth order, tracks the object under the mouse and
// routes input to the focus, the capture or the hover, offering unclaimed input to the others.
// Removal is deferred: a removed object is deleted at the next Update, so it may finish a frame.
#include "Framework/Name.h"
#include "Framework/ObjectInterfaces.h"
#include "Framework/ObjectMessage.h"

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class IDatabaseHost;
class Object;

class ObjectDatabase
{
public:
    ObjectDatabase();
    ObjectDatabase(const ObjectDatabase&) = delete;
    ObjectDatabase& operator=(const ObjectDatabase&) = delete;
    virtual ~ObjectDatabase();

    // The database's own handler; the mode's message router overrides it.
    virtual void HandleMessage(const ObjectMessage& message);
    virtual MessageResult KeyDown(int key);
    virtual MessageResult KeyUp(int key);
    virtual MessageResult MouseMove(int x, int y);
    virtual MessageResult MouseDown(MouseButton button, int x, int y);
    virtual MessageResult MouseUp(MouseButton button, int x, int y);
    virtual void MouseLeave();

    // Takes ownership and returns the handle; null gives -1. Adding an object this database
    // already holds returns its handle and creates no second entry.
    int Add(std::unique_ptr<Object> object);
    void Remove(int handle);
    void RemoveByName(Name name);
    void RemoveGroup(Name groupName);

    Object* GetObject(int handle) const;
    Object* FindByName(Name name) const;
    // The group's handles, created empty when missing.
    const std::vector<int>& GetGroup(Name groupName);
    bool IsValid(int handle) const;

    // Objects not in this database are ignored (the focus or capture is cleared).
    void SetFocus(Object* object);
    Object* GetFocusObject() const { return GetObject(focus); }
    void SetCapture(Object* object);
    Object* GetCaptureObject() const { return GetObject(capture); }
    Object* GetHoverObject() const { return GetObject(hover); }

    // Delivers to this database's HandleMessage, then to every live object in handle order.
    void Broadcast(const ObjectMessage& message);

    void Update(float step);
    void Draw();
    void ProcessControlEvents(int x, int y);

    std::size_t GetEntryCount() const { return entries.size(); }
    const std::vector<int>& GetDrawList() const { return drawList; }

    // The window that shows this database gives itself here when it takes the mode; without one
    // (tests, tools, headless runs) the database keeps the mouse position itself.
    void AttachHost(IDatabaseHost* value) { host = value; }
    IDatabaseHost* GetHost() const { return host; }

private:
    enum State : int
    {
        kNeverUsed = 0,
        kLive = 1,
        kRemoved = 2,
        kFree = 3,
    };

    struct Entry
    {
        State state = kNeverUsed;
        std::unique_ptr<Object> object;
        IDrawable* drawable = nullptr;
        IBounds* bounds = nullptr;
        IInputHandler* input = nullptr;
        IEnable* enable = nullptr;
        IVisible* visible = nullptr;
        int handle = -1;
        // As the object reported them when added, so that removal finds its map entries.
        Name name;
        Name group;
    };

    using InputCall = std::function<MessageResult(IInputHandler*)>;

    static int SlotOf(int handle) { return handle & 0xFFFF; }
    int Bind(std::unique_ptr<Object> object);
    bool AcceptsInput(int handle) const;
    MessageResult Dispatch(int target, bool exclusive, const InputCall& call);
    void MakeHover(int handle);
    void LeaveHover();
    void DeleteRemoved();

    std::vector<Entry> entries;
    std::vector<int> drawList;
    std::unordered_map<Name, int> byName;
    std::map<Name, std::vector<int>> groups;
    std::vector<int> freeSlots;
    int focus = -1;
    int capture = -1;
    int hover = -1;
    // The last position given to MouseMove, for hover tracking without a host.
    Vector2<int> lastMouse;
    IDatabaseHost* host = nullptr; // not owned
};
