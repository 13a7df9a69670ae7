// What a scarecrow does for the farm around it: whenever the game ticks it, some of the wheat,
// carrots and beetroot within 9 blocks of it grow one stage, on top of their own growth.
import { LocationInUnloadedChunkError, LocationOutOfWorldBoundariesError, system } from "@minecraft/server";

const REACH = 9; // blocks from the scarecrow, across and along the field
const LAYERS = [-1, 0, 1]; // the field may lie a block lower or higher than the scarecrow's foot
const CROPS = new Set(["minecraft:wheat", "minecraft:carrots", "minecraft:beetroot"]);
const RIPE = 7; // the last growth stage of all three
const CHANCE = 0.25; // the share of the crops that a tick helps

/**
 * Grows the crop one stage now and then, up to its last.
 * @param {import("@minecraft/server").Block} block
 */
function helpGrow(block) {
  if (!CROPS.has(block.typeId) || Math.random() >= CHANCE) return;
  const growth = block.permutation.getState("growth");
  if (typeof growth === "number" && growth < RIPE) {
    block.setPermutation(block.permutation.withState("growth", growth + 1));
  }
}

/**
 * The block at the location, or none where its chunk is not loaded (it is not there to help) or the
 * location lies outside the world, which the game reports by throwing.
 * @param {import("@minecraft/server").Dimension} dimension
 * @param {import("@minecraft/server").Vector3} location
 * @returns {import("@minecraft/server").Block | undefined}
 */
function blockAt(dimension, location) {
  try {
    return dimension.getBlock(location);
  } catch (error) {
    if (error instanceof LocationInUnloadedChunkError || error instanceof LocationOutOfWorldBoundariesError) {
      return undefined;
    }
    throw error;
  }
}

system.beforeEvents.startup.subscribe(({ blockComponentRegistry }) => {
  blockComponentRegistry.registerCustomComponent("modcat_harvest:scarecrow", {
    onTick({ block, dimension }) {
      const { x, y, z } = block.location;
      // The layers inside the world: at its top or bottom the field has no layer beyond.
      const { min, max } = dimension.heightRange;
      const layers = LAYERS.filter((dy) => y + dy >= min && y + dy < max);
      for (let dx = -REACH; dx <= REACH; dx++) {
        for (let dz = -REACH; dz <= REACH; dz++) {
          for (const dy of layers) {
            const crop = blockAt(dimension, { x: x + dx, y: y + dy, z: z + dz });
            if (crop) helpGrow(crop);
          }
        }
      }
    },
  });
});
