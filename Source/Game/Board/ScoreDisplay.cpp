/*
 * Turns each score-action message into a FlyingScoreNumber in the coordinates of the total's
 * parent, owned by the mode's object database. ShowScore separately rewrites the total's text and
 * pulses the rank plate, and does nothing while frozen.
 */
#include "Game/Board/ScoreDisplay.h"

#include <string>

#include "Framework/GenericMessage.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceManager.h"
#include "Game/Board/FlyingScoreNumber.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Play/PlayMessages.h"
#include "Graphics/Font.h"
#include "Scene/NodeTasks.h"
#include "Scene/TextSpriteNode.h"

ScoreDisplay::ScoreDisplay(const ResourceManager& resources, ObjectDatabase& mode, GenericMessageSender* levelSender,
                           TextSpriteNode* totalNode, SceneNode* rankPlateNode)
    : mode(mode), total(totalNode), rankPlate(rankPlateNode)
{
    font = resources.GetObject<Graphics::Font>(Name(kFontName));
    if (levelSender)
    {
        SetHandler(PlayMessages::ScoreAction(),
                   [this](const GenericMessage& message)
                   {
                       // Messages whose first two values are not a vector and an int are ignored.
                       if (message.GetKind(0) == MessageValue::kVector && message.GetKind(1) == MessageValue::kInt)
                       {
                           OnScoreAction(message.Get<Vector2f>(0), message.Get<int32_t>(1));
                       }
                   });
        Subscribe(levelSender, PlayMessages::ScoreAction());
    }
}

void ScoreDisplay::OnScoreAction(Vector2f position, int points)
{
    if (points == 0 || !total)
    {
        return;
    }
    SceneNode* parent = total->GetParent();
    // Without a parent the origin is zero, so screen positions are used unchanged.
    const Rectf origin = parent ? parent->GetWorldRect() : Rectf{};
    const Rectf target = total->GetWorldRect();
    // Both points become relative to the parent: position (300,200) with the parent at (100,50)
    // starts the number at (200,150).
    const Vector2f at{position.x - origin.x, position.y - origin.y};
    const Vector2f goal{target.x - origin.x, target.y - origin.y};
    auto number = std::make_unique<FlyingScoreNumber>(font, points, at, goal);
    // The raw pointer is taken before the unique_ptr is moved into the mode, so the number can
    // still be parented after the move.
    FlyingScoreNumber* raw = number.get();
    mode.Add(std::move(number));
    if (parent)
    {
        raw->SetParent(parent);
    }
}

void ScoreDisplay::ShowScore(int score, bool rose)
{
    if (frozen)
    {
        return;
    }
    // The text is rewritten only when the score differs, but scoreShown is updated either way.
    if (auto* text = dynamic_cast<TextSpriteNode*>(total.Get()); text && score != scoreShown)
    {
        text->SetText(std::to_string(score));
    }
    scoreShown = score;
    if (rose && rankPlate)
    {
        rankPlate->ClearTasks({});
        // The plate jumps to CalmZoom of 1.1 and scales back to 1 over kPulseSeconds; clearing its
        // tasks first restarts a pulse that is still running.
        rankPlate->SetScale(Comfort::CalmZoom(kPulseScale), Comfort::CalmZoom(kPulseScale));
        rankPlate->AddTask(std::make_unique<NodeScaleTask>(1.0f, 1.0f, kPulseSeconds));
    }
}
