/*
 * Builds trophy tasks and trophies straight from attributes or fields, with no resource files.
 * FakePlay answers ITrophyPlayView from plain fields, and each of its setters sends the matching
 * play message on its own sender, so a manager subscribed through GetLevelSender sees every
 * change. Scoring messages carry only a handle, which ReadScoring turns back into the stored
 * QueueScoring. TrophyMessageLog subscribes to each watched name on a sender and keeps one text
 * line per message received.
 */
#pragma once
// Small fixtures for the trophy tests: tasks and trophies made by hand, a play whose grade,
// combo and scored sets the test sets, and a recorder of the trophy manager's messages.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/AttributeContainer.h"
#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageReceiver.h"
#include "Framework/GenericMessageSender.h"
#include "Game/Play/PlayMessages.h"
#include "Game/Trophies/ITrophyPlayView.h"
#include "Game/Trophies/Trophy.h"
#include "Game/Trophies/TrophyTaskParams.h"

// param1 and param2 are written only when given, so a task made without them has no such
// attributes; param1 is stored as decimal text.
inline std::unique_ptr<TrophyTaskParams> MakeTask(const std::string& name, const std::string& type,
                                                  std::optional<int> param1 = std::nullopt,
                                                  std::optional<std::string> param2 = std::nullopt)
{
    AttributeContainer attributes;
    attributes.SetAttribute("name", name);
    attributes.SetAttribute("type", type);
    if (param1)
        attributes.SetAttribute("param1", std::to_string(*param1));
    if (param2)
        attributes.SetAttribute("param2", *param2);
    return std::make_unique<TrophyTaskParams>(Name(name), attributes);
}

// The texts come from the name, so "three" reads "three won" when complete and "three to do"
// before.
inline std::unique_ptr<Trophy> MakeTrophy(const std::string& name, const std::string& task, int levels)
{
    Trophy::Fields fields;
    fields.name = Name(name);
    fields.taskName = Name(task);
    fields.numLevels = levels;
    fields.textComplete = name + " won";
    fields.textIncomplete = name + " to do";
    return std::make_unique<Trophy>(fields);
}

class FakePlay : public ITrophyPlayView
{
public:
    GenericMessageSender* GetLevelSender() override { return &sender; }
    int GetGrade() const override { return grade; }
    int GetBiggestCombo() const override { return combo; }
    int GetQueueCount() const override { return queues; }
    std::optional<QueueScoring> ReadScoring(const GenericMessage& message) const override
    {
        // Argument 0 must be an object handle; any other kind, or a handle outside the stored
        // scorings, gives no scoring.
        if (message.GetKind(0) != MessageValue::kObject)
            return std::nullopt;
        const int handle = message.Get<ObjectHandle>(0).handle;
        if (handle < 0 || handle >= static_cast<int>(scorings.size()))
            return std::nullopt;
        return scorings[static_cast<size_t>(handle)];
    }

    void SetGrade(int value)
    {
        // The field changes before the send, so a handler that reads GetGrade sees the new value.
        grade = value;
        GenericMessage(&sender, PlayMessages::GradeChanged()).Add(value).Send();
    }
    void SetCombo(int value)
    {
        combo = value;
        GenericMessage(&sender, PlayMessages::BiggestComboChanged()).Add(value).Send();
    }
    // A Score beat on queue cashing in these sets (type -> count).
    void Score(int queue, const std::map<int, int>& sets)
    {
        scorings.push_back(QueueScoring{queue, sets});
        // The handle is the index of the entry just pushed, so the third score gets 2, which
        // ReadScoring maps back to it.
        const int handle = static_cast<int>(scorings.size()) - 1;
        GenericMessage(&sender, PlayMessages::ScoringAction()).Add(ObjectHandle{handle}).Send();
    }
    void Win() { sender.Send(Name("LevelWon")); }

    GenericMessageSender sender;
    int grade = 0;
    int combo = 0;
    int queues = 2;
    std::vector<QueueScoring> scorings;
};

// Every message of the watched names, as "Name(arg, arg)" lines.
class TrophyMessageLog : public GenericMessageReceiver
{
public:
    // Each name gets its own handler and subscription, and all of them write to the same lines.
    TrophyMessageLog(GenericMessageSender& sender, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
        {
            SetHandler(Name(name), [this](const GenericMessage& message) { lines.push_back(Describe(message)); });
            Subscribe(&sender, Name(name));
        }
    }
    static std::string Describe(const GenericMessage& message)
    {
        // For a message "X" with an int 3 and true this gives "X(3, true)"; kinds not listed show
        // "?".
        std::string line = message.name.GetString() + "(";
        for (size_t i = 0; i < message.GetCount(); ++i)
        {
            if (i > 0)
                line += ", ";
            switch (message.GetKind(i))
            {
            case MessageValue::kBool: line += message.Get<bool>(i) ? "true" : "false"; break;
            case MessageValue::kName: line += message.Get<Name>(i).GetString(); break;
            // to_string prints six decimals and the text is cut to four characters, so 0.5 shows
            // as "0.50".
            case MessageValue::kFloat: line += std::to_string(message.Get<float>(i)).substr(0, 4); break;
            case MessageValue::kInt: line += std::to_string(message.Get<int32_t>(i)); break;
            default: line += "?"; break;
            }
        }
        return line + ")";
    }
    std::vector<std::string> lines;
};
