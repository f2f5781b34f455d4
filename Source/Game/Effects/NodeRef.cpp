/*
 * Clears the three task channels the effects use and leaves any others.
 */
#include "Game/Effects/NodeRef.h"

void ClearEffectTasks(Object& object)
{
    static const Name alpha("alpha");
    static const Name lights("lights");
    object.ClearTasks({});
    object.ClearTasks(alpha);
    object.ClearTasks(lights);
}
