/*
 * Builds trophy and trophy task resources from their XML attributes and registers both factories
 * under their tag names with a resource manager. Each Load always returns an object; problems are
 * only logged with the parser's position.
 */
#include "Game/Trophies/TrophyResourceFactories.h"

#include "Base/Log.h"
#include "Base/XMLParser.h"
#include "Framework/ResourceManager.h"

std::unique_ptr<Trophy> TrophyResourceFactory::Load(const IAttributeContainer& attributes, XMLParser& parser)
{
    const Trophy::Fields fields = Trophy::Read(attributes);
    // A trophy without a task is still created; the log only points at where it was declared.
    if (fields.taskName.IsEmpty())
        LOG("%s: the trophy \"%s\" names no task_name; it can never progress\n", parser.DescribePosition().c_str(),
            fields.name.GetText());
    return std::make_unique<Trophy>(fields);
}

std::unique_ptr<TrophyTaskParams> TrophyTaskResourceFactory::Load(const IAttributeContainer& attributes,
                                                                  XMLParser& parser)
{
    // The task takes its name from the "name" attribute. The whole container is handed over so the
    // params can read the type and parameters later.
    auto task = std::make_unique<TrophyTaskParams>(Name(attributes.GetString("name")), attributes);
    if (!TrophyTaskParams::IsKnownType(task->GetType()))
        LOG("%s: the trophy task \"%s\" has the type \"%s\", which is none of combo, grade, sets, sets_all, "
            "set_types, sets_of_type\n",
            parser.DescribePosition().c_str(), task->GetName().GetText(), task->GetType().c_str());
    return task;
}

void RegisterTrophyResourceFactories(ResourceManager& manager)
{
    manager.RegisterFactory("trophy", std::make_unique<TrophyResourceFactory>());
    manager.RegisterFactory("trophy_task", std::make_unique<TrophyTaskResourceFactory>());
}
