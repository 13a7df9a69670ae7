// The lanterns' clockwork: at dusk each lantern winds itself up and lights, at sunrise it runs down
// and goes dark, ringing a chime if a note block stands beside it; under a roof or underground, where
// no daylight reaches it, it stays lit. A lantern stands, hangs or is mounted on the block it was
// placed against, and drops as an item when that block goes. Used on a lantern, the tuning wrench
// turns it to the next colour.
import {
  BlockPermutation,
  EquipmentSlot,
  ItemStack,
  LocationInUnloadedChunkError,
  LocationOutOfWorldBoundariesError,
  system,
  TimeOfDay,
  world,
} from "@minecraft/server";

// A pack's own block state is not among the game's states the API's types list.
const WOUND = /** @type {any} */ ("modcat_clockwork:wound");
const FACE = "minecraft:block_face";
const WRENCH = "modcat_clockwork:tuning_wrench";
// The same turn of colours as the tuning recipes at the crafting table.
/** @type {Record<string, string>} */
const NEXT_COLOUR = {
  "modcat_clockwork:warm_lantern": "modcat_clockwork:cold_lantern",
  "modcat_clockwork:cold_lantern": "modcat_clockwork:green_lantern",
  "modcat_clockwork:green_lantern": "modcat_clockwork:warm_lantern",
};
/** @typedef {[number, number, number]} Offset */
/** @type {Offset[]} */
const SIDES = [[0, 1, 0], [0, -1, 0], [0, 0, -1], [0, 0, 1], [1, 0, 0], [-1, 0, 0]];
// Where the supporting block lies, by the face of it the lantern was placed against: a lantern put
// on the south face of a block stands south of it, so its support is to its north (-z).
/** @type {Record<string, Offset>} */
const SUPPORT = { up: [0, -1, 0], down: [0, 1, 0], north: [0, 0, 1], south: [0, 0, -1], east: [-1, 0, 0], west: [1, 0, 0] };

/**
 * The block beside this one, or none where it lies outside the world or in a chunk that is not
 * loaded, which the game reports by throwing.
 * @param {import("@minecraft/server").Block} block
 * @param {Offset} offset
 * @returns {import("@minecraft/server").Block | undefined}
 */
function beside(block, [dx, dy, dz]) {
  const { x, y, z } = block.location;
  try {
    return block.dimension.getBlock({ x: x + dx, y: y + dy, z: z + dz });
  } catch (error) {
    if (error instanceof LocationInUnloadedChunkError || error instanceof LocationOutOfWorldBoundariesError) {
      return undefined;
    }
    throw error;
  }
}

/**
 * Whether a note block stands against the lantern on any side.
 * @param {import("@minecraft/server").Block} block
 */
function besideNoteBlock(block) {
  return SIDES.some((offset) => beside(block, offset)?.typeId === "minecraft:noteblock");
}

/**
 * Whether the block the lantern was placed against is gone (air or a liquid where it stood). A
 * support that cannot be looked at, in a chunk not loaded, is taken to be there.
 * @param {import("@minecraft/server").Block} block
 */
function supportGone(block) {
  const offset = SUPPORT[String(block.permutation.getState(FACE))] ?? SUPPORT.up;
  const support = beside(block, offset);
  return support !== undefined && (support.isAir || support.isLiquid);
}

/**
 * Whether blocks more than one above the lantern hide the sky from it (a roof, a cave's rock); the
 * block it hangs from alone does not.
 * @param {import("@minecraft/server").Block} block
 */
function underCover(block) {
  const { x, y, z } = block.location;
  try {
    const top = block.dimension.getTopmostBlock({ x, z });
    return top !== undefined && top.location.y > y + 1;
  } catch (error) {
    if (error instanceof LocationInUnloadedChunkError || error instanceof LocationOutOfWorldBoundariesError) {
      return false;
    }
    throw error;
  }
}

/**
 * Breaks the lantern as the game breaks a torch whose wall is gone: the lantern drops as an item.
 * @param {import("@minecraft/server").Block} block
 */
function drop(block) {
  const item = new ItemStack(block.typeId, 1);
  const where = block.center();
  block.setType("minecraft:air");
  block.dimension.spawnItem(item, where);
}

// A block a player breaks may have held a lantern up: those beside it drop at once rather than at
// their next tick.
world.afterEvents.playerBreakBlock.subscribe(({ block }) => {
  for (const offset of SIDES) {
    const lantern = beside(block, offset);
    if (lantern && NEXT_COLOUR[lantern.typeId] && supportGone(lantern)) drop(lantern);
  }
});

system.beforeEvents.startup.subscribe(({ blockComponentRegistry }) => {
  blockComponentRegistry.registerCustomComponent("modcat_clockwork:clockwork", {
    onTick({ block, dimension }) {
      if (supportGone(block)) {
        drop(block);
        return;
      }
      // Lit from sunset to sunrise, by the game's own times of day, and all day under cover.
      const time = world.getTimeOfDay();
      const wound = (time >= TimeOfDay.Sunset && time < TimeOfDay.Sunrise) || underCover(block);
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
