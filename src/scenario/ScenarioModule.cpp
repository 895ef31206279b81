/*
 * Registers the scenario's component and node classes, and separately empties the scenario's
 * shared caches. The two entry points don't call each other, so a reset leaves the registrations
 * alone.
 */
#include "scenario/ScenarioModule.h"

#include "engine/core/Type.h"
#include "scenario/behaviour/BehaviorStateNode.h"
#include "scenario/nodes/chance/ChanceNodes.h"
#include "scenario/nodes/character/CharacterNodes.h"
#include "scenario/nodes/dialog/DialogNodes.h"
#include "scenario/nodes/items/ItemNodes.h"
#include "scenario/nodes/memo/MemoNodes.h"
#include "scenario/nodes/presentation/FloatingTextNodes.h"
#include "scenario/nodes/presentation/PresentationNodes.h"
#include "scenario/nodes/progression/ProgressionNodes.h"
#include "scenario/nodes/progression/QuestNodes.h"
#include "scenario/nodes/progression/RecipeNodes.h"
#include "scenario/nodes/trade/TradeNodes.h"
#include "scenario/nodes/triggers/TriggerNodes.h"
#include "scenario/nodes/variables/VariableNodes.h"
#include "scenario/nodes/world/WorldNodes.h"
#include "scenario/runtime/BasicNodes.h"
#include "scenario/runtime/CacheGameData.h"
#include "scenario/runtime/Graph.h"
#include "scenario/runtime/NodeComponent.h"

namespace Zelk {

// Calls one function for each group of nodes. The classes themselves can stay private to their own
// source files, as the attack leaves do, because only the register function has to be visible.
void RegisterScenarioClasses()
{
    // The component is registered with the engine's types directly; the node groups follow through
    // their own functions.
    engine::Types::Register<NodeComponent>();
    RegisterBasicNodes();
    RegisterBehaviourNodes();
    RegisterVariableNodes();
    RegisterChanceNodes();
    RegisterDialogNodes();
    RegisterQuestNodes();
    RegisterFloatingTextNodes();
    RegisterPresentationNodes();
    RegisterCinematicNodes();
    RegisterSoundNodes();
    RegisterVideoScenarioNode();
    RegisterItemNodes();
    RegisterEquipmentNodes();
    RegisterRecipeNodes();
    RegisterTradeNodes();
    RegisterLootNodes();
    RegisterMemoNodes();
    RegisterPerkNodes();
    RegisterExperienceNodes();
    RegisterPlayerStateNodes();
    RegisterTimeNodes();
    RegisterWorldMapNodes();
    RegisterVehicleNodes();
    RegisterTriggerNodes();
    RegisterCharacterNodes();
    RegisterSceneObjectNodes();
    RegisterDoorNodes();
}

// Both calls are static and work on state that belongs to no single graph, so the reset reaches
// whatever shares it.
void ResetScenario()
{
    CacheGameData::Reset();
    Graph::ClearTextCache();
}

} // namespace Zelk
