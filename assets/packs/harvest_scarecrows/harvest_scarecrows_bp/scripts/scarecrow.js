// What a scarecrow does for the farm around it: a wheat, carrot or beetroot crop within 9 blocks that
// grew a stage by itself since a scarecrow last looked at it grows one stage more. A crop is helped
// at most once a minute however many scarecrows stand around it, and never where it does not grow on
// its own (in the dark, off farmland), so a field grows at most twice as fast as without them.
import { LocationInUnloadedChunkError, LocationOutOfWorldBoundariesError, system } from "@minecraft/server";

const REACH = 9; // blocks from the scarecrow, across and along the field
const LAYERS = [-1, 0, 1]; // the field may lie a block lower or higher than the scarecrow's foot
const CROPS = new Set(["minecraft:wheat", "minecraft:carrots", "minecraft:beetroot"]);
const RIPE = 7; // the last growth stage of all three
const PERIOD = 1200; // ticks (one minute) that must pass between two helps of the same crop
const FORGET = 4 * PERIOD; // a crop no scarecrow has looked at for this long is no longer remembered

/**
 * What the scarecrows know of a crop: the stage it had when one last looked, when that was, and
 * when it was last helped. Shared by every scarecrow, since they all run in this one script.
 * @typedef {{ stage: number, seen: number, helped: number }} Crop
 * @type {Map<string, Crop>}
 */
const crops = new Map();
let lastForget = 0;

/**
 * Grows the crop one stage when it grew by itself since it was last looked at and has not been
 * helped within the period.
 * @param {import("@minecraft/server").Block} block
 * @param {string} key
 * @param {number} now
 */
function helpGrow(block, key, now) {
  const growth = block.permutation.getState("growth");
  if (typeof growth !== "number") return;
  const known = crops.get(key);
  crops.set(key, { stage: growth, seen: now, helped: known?.helped ?? -PERIOD });
  // A crop seen for the first time, or replanted, has not yet shown that it grows here.
  if (!known || growth <= known.stage || growth >= RIPE || now - known.helped < PERIOD) return;
  block.setPermutation(block.permutation.withState("growth", growth + 1));
  crops.set(key, { stage: growth + 1, seen: now, helped: now });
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

/**
 * Drops what is remembered of crops that no scarecrow has looked at for a while: harvested, or
 * their scarecrow taken down.
 * @param {number} now
 */
function forgetOld(now) {
  if (now - lastForget < PERIOD) return;
  lastForget = now;
  for (const [key, crop] of crops) {
    if (now - crop.seen > FORGET) crops.delete(key);
  }
}

system.beforeEvents.startup.subscribe(({ blockComponentRegistry }) => {
  blockComponentRegistry.registerCustomComponent("modcat_harvest:scarecrow", {
    onTick({ block, dimension }) {
      const now = system.currentTick;
      forgetOld(now);
      const { x, y, z } = block.location;
      // The layers inside the world: at its top or bottom the field has no layer beyond.
      const { min, max } = dimension.heightRange;
      const layers = LAYERS.filter((dy) => y + dy >= min && y + dy < max);
      for (let dx = -REACH; dx <= REACH; dx++) {
        for (let dz = -REACH; dz <= REACH; dz++) {
          for (const dy of layers) {
            const location = { x: x + dx, y: y + dy, z: z + dz };
            const crop = blockAt(dimension, location);
            if (!crop || !CROPS.has(crop.typeId)) continue;
            const key = `${dimension.id} ${location.x} ${location.y} ${location.z}`;
            helpGrow(crop, key, now);
          }
        }
      }
    },
  });
});
