/*
 * Draws a sprite node whose image is the current frame of an AnimationController made for its
 * SpriteType. The controller is placed in the node's mode database when one exists; otherwise the
 * node owns it until AddHelpersTo moves it there. Either way, controller holds a raw pointer to
 * it. The node's size follows the current frame's image and is refreshed after each change and
 * update.
 */
#include "Scene/AnimatedSpriteNode.h"

#include "Framework/ObjectDatabase.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Scene/AnimationController.h"
#include "Scene/SpriteType.h"
#include "Scene/StaticSpriteNode.h"

AnimatedSpriteNode::AnimatedSpriteNode() = default;

AnimatedSpriteNode::~AnimatedSpriteNode() = default;

int AnimatedSpriteNode::GetFrame() const
{
    // -1 means no frame; UpdateSize then gives the node a zero size.
    if (spriteType == nullptr || controller == nullptr)
    {
        return -1;
    }
    return controller->GetImageIndex();
}

void AnimatedSpriteNode::DropController()
{
    if (ownController)
    {
        ownController.reset();
    }
    else if (controllerDatabase != nullptr && controllerDatabase->GetObject(controllerHandle) == controller)
    {
        controllerDatabase->Remove(controllerHandle);
    }
    // All three fields are cleared together, so later calls see no controller.
    controller = nullptr;
    controllerDatabase = nullptr;
    controllerHandle = -1;
}

void AnimatedSpriteNode::SetSpriteType(SpriteType* type)
{
    // Setting the same type again keeps the running animation instead of making a new controller.
    if (type == spriteType)
    {
        return;
    }
    spriteType = type;
    DropController();
    if (type != nullptr)
    {
        auto made = std::make_unique<AnimationController>();
        controller = made.get();
        // With a mode, the database owns the controller; without one, the node holds it until
        // AddHelpersTo.
        if (ObjectDatabase* database = GetMode())
        {
            controllerHandle = database->Add(std::move(made));
            controllerDatabase = database;
        }
        else
        {
            ownController = std::move(made);
        }
    }
    UpdateSize();
}

void AnimatedSpriteNode::AddHelpersTo(ObjectDatabase& mode)
{
    // Does nothing when there is no controller or a database already owns it.
    if (!ownController)
    {
        return;
    }
    controllerHandle = mode.Add(std::move(ownController));
    controllerDatabase = &mode;
}

void AnimatedSpriteNode::PlayAnimation(Name animationName, bool restart)
{
    if (spriteType == nullptr || controller == nullptr)
    {
        return;
    }
    controller->Play(spriteType->FindAnimation(animationName), restart);
    // The size is refreshed because the new animation may start on a frame of another size.
    UpdateSize();
}

void AnimatedSpriteNode::SetFrame(int index)
{
    if (spriteType == nullptr || controller == nullptr)
    {
        return;
    }
    controller->SetFrame(index);
    UpdateSize();
}

void AnimatedSpriteNode::UpdateSize()
{
    const int frame = GetFrame();
    Graphics::ImageList* images = spriteType != nullptr ? spriteType->GetImages() : nullptr;
    // The frame is checked against the list's count, so -1 or an index past the end gives a zero
    // size.
    if (images != nullptr && frame >= 0 && frame < images->GetCount())
    {
        SetSize(static_cast<float>(images->GetWidth(frame)), static_cast<float>(images->GetHeight(frame)));
    }
    else
    {
        SetSize(0.0f, 0.0f);
    }
}

void AnimatedSpriteNode::OnUpdate(float step)
{
    // Only a controller the node owns is advanced here; one in a database is not advanced by this
    // method.
    if (ownController)
    {
        ownController->Update(step);
    }
    UpdateSize();
}

void AnimatedSpriteNode::OnRemoved()
{
    // Removal from the scene releases the controller, whether the database or the node holds it.
    DropController();
}

void AnimatedSpriteNode::Draw(const Vector2f& offset)
{
    if (!IsWorldVisible() || spriteType == nullptr || spriteType->GetImages() == nullptr)
    {
        return;
    }
    DrawNodeImage(offset, spriteType->GetImages()->GetImage(GetFrame()), {0.0f, 0.0f});
}

bool AnimatedSpriteNode::ContainsPoint(const Vector2f& point)
{
    if (spriteType == nullptr || spriteType->GetImages() == nullptr)
    {
        return false;
    }
    return ImagePixelHit(spriteType->GetImages()->GetImage(GetFrame()), GetWorldRect(), point);
}
