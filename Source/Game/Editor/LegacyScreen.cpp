/*
 * Helpers shared by the editor screens: one puts a named layout's controls into a mode's object
 * database, and one sets the text on a named object, which may be a text sprite or a button.
 */
#include "Game/Editor/LegacyScreen.h"

#include "Base/Errors.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceManager.h"
#include "Game/LegacyLayout/Layout.h"
#include "Game/LegacyLayout/LayoutInstantiation.h"
#include "Game/LegacyLayout/LegacyControls.h"
#include "Game/LegacyLayout/TextSpriteObject.h"

void InstantiateLegacyLayout(ResourceManager& resources, const std::string& file, const std::string& layoutName,
                             ObjectDatabase& database)
{
    // Loaded once: loading the file again would replace the images that live controls draw.
    const Layout* layout = resources.GetObject<Layout>(Name(layoutName));
    if (layout == nullptr)
    {
        // The file is read only when the layout is not already cached, so repeated screens reuse
        // the images their live controls hold.
        resources.Load(file);
        layout = resources.GetObject<Layout>(Name(layoutName));
    }
    // If loading the file did not provide the layout either, this throws.
    if (layout == nullptr)
        THROW_ENGINE_ERROR("The layout \"" + layoutName + "\" is missing from \"" + file + ".xml\".");
    Instantiate(resources, *layout, 0.0f, database);
}

bool SetObjectText(ObjectDatabase& database, const char* objectName, const std::string& text)
{
    Object* object = database.FindByName(Name(objectName));
    // A text sprite is tried before a button. Any other object type, or a missing name, sets
    // nothing and returns false.
    if (auto* sprite = dynamic_cast<TextSpriteObject*>(object))
    {
        sprite->SetText(text);
        return true;
    }
    if (auto* button = dynamic_cast<ButtonObject*>(object))
    {
        button->SetText(text);
        return true;
    }
    return false;
}
