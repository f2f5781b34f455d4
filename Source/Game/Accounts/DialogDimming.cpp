/*
 * Makes a black full-screen cover with alpha kDialogDimming, gives ownership to the mode and
 * parents the cover under the mode's root.
 */
#include "Game/Accounts/DialogDimming.h"

#include "Game/Screens/FillScreenNode.h"
#include "Scene/SceneApplicationMode.h"
#include "Scene/SceneNode.h"

#include <memory>

void AddDialogDimming(SceneApplicationMode& mode)
{
    auto cover = std::make_unique<FillScreenNode>(ColorF{0.0f, 0.0f, 0.0f, kDialogDimming});
    // The raw pointer is taken before the move, because cover is empty afterwards.
    FillScreenNode* node = cover.get();
    mode.Add(std::move(cover));
    node->SetParent(mode.GetRoot());
}
