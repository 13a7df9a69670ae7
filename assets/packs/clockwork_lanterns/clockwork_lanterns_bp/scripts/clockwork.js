// The lanterns' modcat_clockwork: at dusk each lantern winds itself up and lights, at sunrise it runs down
// and goes dark, ringing a chime if a note block stands beside it. A lantern checks the time of day
// whenever the game ticks it, and its "wound" state decides its light through the block's
// permutations. Used on a lantern, the tuning wrench turns it to the next colour.
import { BlockPermutation, EquipmentSlot, system, TimeOfDay, world } from "@minecraft/server";

// A pack's own block state is not among the game's states the API's types list.
const WOUND = /** @type {any} */ ("modcat_clockwork:wound");
const WRENCH = "modcat_clockwork:tuning_wrench";
// The same turn of colours as the tuning recipes at the crafting table.
/** @type {Record<string, string>} */
const NEXT_COLOUR = {
  "modcat_clockwork:warm_lantern": "modcat_clockwork:cold_lantern",
  "modcat_clockwork:cold_lantern": "modcat_clockwork:green_lantern",
  "modcat_clockwork:green_lantern": "modcat_clockwork:warm_lantern",
};

/**
 * Whether a note block stands against the lantern on any side.
 * @param {import("@minecraft/server").Block} block
 */
function besideNoteBlock(block) {
  return [block.above(), block.below(), block.north(), block.south(), block.east(), block.west()].some(
    (neighbour) => neighbour?.typeId === "minecraft:noteblock"
  );
}

system.beforeEvents.startup.subscribe(({ blockComponentRegistry }) => {
  blockComponentRegistry.registerCustomComponent("modcat_clockwork:clockwork", {
    onTick({ block, dimension }) {
      // Lit from sunset to sunrise, by the game's own times of day.
      const time = world.getTimeOfDay();
      const wound = time >= TimeOfDay.Sunset && time < TimeOfDay.Sunrise;
      const was = block.permutation.getState(WOUND);
      if (was === wound) return;
      block.setPermutation(block.permutation.withState(WOUND, wound));
      if (was && besideNoteBlock(block)) dimension.playSound("note.chime", block.center());
    },
    onPlayerInteract({ block, player }) {
      const held = player?.getComponent("minecraft:equippable")?.getEquipment(EquipmentSlot.Mainhand);
      const next = NEXT_COLOUR[block.typeId];
      if (held?.typeId !== WRENCH || !next) return;
      block.setPermutation(BlockPermutation.resolve(next, block.permutation.getAllStates()));
    },
  });
});
