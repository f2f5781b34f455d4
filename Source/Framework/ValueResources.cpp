#include "Framework/ValueResources.h"

#include "Framework/ArrayResourceFactory.h"
#include "Framework/BoolResourceFactory.h"
#include "Framework/ColorFResourceFactory.h"
#include "Framework/FloatResourceFactory.h"
#include "Framework/IntResourceFactory.h"
#include "Framework/RectFResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Framework/StringResourceFactory.h"
#include "Framework/Vector2FResourceFactory.h"

void RegisterValueResourceFactories(ResourceManager& manager)
{
    manager.RegisterFactory("bool", std::make_unique<BoolResourceFactory>());
    manager.RegisterFactory("int", std::make_unique<IntResourceFactory>());
    manager.RegisterFactory("float", std::make_unique<FloatResourceFactory>());
    manager.RegisterFactory("string", std::make_unique<StringResourceFactory>());
    manager.RegisterFactory("vector2f", std::make_unique<Vector2FResourceFactory>());
    manager.RegisterFactory("rectf", std::make_unique<RectFResourceFactory>());
    manager.RegisterFactory("colorf", std::make_unique<ColorFResourceFactory>());
    manager.RegisterFactory("boolarray", std::make_unique<ArrayResourceFactory<bool, BoolResourceFactory>>());
    manager.RegisterFactory("intarray", std::make_unique<ArrayResourceFactory<int, IntResourceFactory>>());
    manager.RegisterFactory("floatarray", std::make_unique<ArrayResourceFactory<float, FloatResourceFactory>>());
    manager.RegisterFactory("stringarray",
                            std::make_unique<ArrayResourceFactory<std::string, StringResourceFactory>>());
    manager.RegisterFactory("vector2farray",
                            std::make_unique<ArrayResourceFactory<Vector2f, Vector2FResourceFactory>>());
    manager.RegisterFactory("rectfarray", std::make_unique<ArrayResourceFactory<Rectf, RectFResourceFactory>>());
    manager.RegisterFactory("colorfarray", std::make_unique<ArrayResourceFactory<ColorF, ColorFResourceFactory>>());
}
