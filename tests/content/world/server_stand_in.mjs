// A small stand-in of the game's script API (@minecraft/server) for running the packs' scripts under
// Node: a world of blocks that a test lays out, with the game's bounds and unloaded chunks, whose
// lookups throw where the game's do. It holds only what the packs' scripts call, and records what
// they change so that a test can hold it to what the page promises.

export class LocationInUnloadedChunkError extends Error {}
export class LocationOutOfWorldBoundariesError extends Error {}

export const TimeOfDay = Object.freeze({ Day: 1000, Noon: 6000, Sunset: 12000, Night: 13000, Midnight: 18000, Sunrise: 23000 });
export const EquipmentSlot = Object.freeze({ Mainhand: "Mainhand", Offhand: "Offhand", Head: "Head" });

export class BlockPermutation {
  /** @param {string} type @param {Record<string, string | number | boolean>} states */
  constructor(type, states = {}) {
    this.type = type;
    this.states = Object.freeze({ ...states });
  }
  static resolve(type, states = {}) {
    return new BlockPermutation(type, states);
  }
  getState(name) {
    return this.states[name];
  }
  getAllStates() {
    return { ...this.states };
  }
  withState(name, value) {
    if (!(name in this.states)) throw new Error(`${this.type} has no state ${name}`);
    return new BlockPermutation(this.type, { ...this.states, [name]: value });
  }
}

export class ItemStack {
  constructor(typeId, amount = 1) {
    this.typeId = typeId;
    this.amount = amount;
  }
}

const AIR = "minecraft:air";
const key = ({ x, y, z }) => `${x} ${y} ${z}`;

class Block {
  constructor(dimension, location) {
    this.dimension = dimension;
    this.location = { ...location };
  }
  get permutation() {
    return this.dimension.permutationAt(this.location);
  }
  get typeId() {
    return this.permutation.type;
  }
  get isAir() {
    return this.typeId === AIR;
  }
  get isLiquid() {
    return this.typeId === "minecraft:water" || this.typeId === "minecraft:lava";
  }
  setPermutation(permutation) {
    this.dimension.change(this.location, permutation);
  }
  setType(type) {
    this.dimension.change(this.location, new BlockPermutation(type));
  }
  center() {
    return { x: this.location.x + 0.5, y: this.location.y + 0.5, z: this.location.z + 0.5 };
  }
  offset(dx, dy, dz) {
    const { x, y, z } = this.location;
    return this.dimension.getBlock({ x: x + dx, y: y + dy, z: z + dz });
  }
  above(steps = 1) {
    return this.offset(0, steps, 0);
  }
  below(steps = 1) {
    return this.offset(0, -steps, 0);
  }
  north(steps = 1) {
    return this.offset(0, 0, -steps);
  }
  south(steps = 1) {
    return this.offset(0, 0, steps);
  }
  east(steps = 1) {
    return this.offset(steps, 0, 0);
  }
  west(steps = 1) {
    return this.offset(-steps, 0, 0);
  }
}

/** One dimension: blocks by location (air where none was put), the world's height and unloaded chunks. */
export class Dimension {
  constructor(id = "minecraft:overworld", heightRange = { min: -64, max: 320 }) {
    this.id = id;
    this.heightRange = heightRange;
    this.blocks = new Map();
    this.unloaded = new Set(); // chunks as "cx cz"
    this.changes = []; // what the scripts changed: { tick, location, permutation }
    this.sounds = [];
    this.items = [];
  }
  /** Lays out a block, as the world was before the script ran: not recorded as a change. */
  put(location, type, states = {}) {
    this.blocks.set(key(location), new BlockPermutation(type, states));
  }
  unload(chunkX, chunkZ) {
    this.unloaded.add(`${chunkX} ${chunkZ}`);
  }
  check({ x, y, z }) {
    if (y < this.heightRange.min || y >= this.heightRange.max) {
      throw new LocationOutOfWorldBoundariesError(`${x} ${y} ${z} lies outside the world`);
    }
    if (this.unloaded.has(`${Math.floor(x / 16)} ${Math.floor(z / 16)}`)) {
      throw new LocationInUnloadedChunkError(`${x} ${y} ${z} lies in a chunk that is not loaded`);
    }
  }
  permutationAt(location) {
    this.check(location);
    return this.blocks.get(key(location)) ?? new BlockPermutation(AIR);
  }
  change(location, permutation) {
    this.check(location);
    this.blocks.set(key(location), permutation);
    this.changes.push({ tick: system.currentTick, location: { ...location }, permutation });
  }
  getBlock(location) {
    this.check(location);
    return new Block(this, location);
  }
  getTopmostBlock({ x, z }) {
    for (let y = this.heightRange.max - 1; y >= this.heightRange.min; y--) {
      const block = this.getBlock({ x, y, z });
      if (!block.isAir) return block;
    }
    return undefined;
  }
  playSound(id, location) {
    this.sounds.push({ tick: system.currentTick, id, location });
  }
  spawnItem(itemStack, location) {
    this.items.push({ tick: system.currentTick, typeId: itemStack.typeId, amount: itemStack.amount, location });
  }
}

/** A signal whose listeners a test can fire. */
class Signal {
  constructor() {
    this.listeners = [];
  }
  subscribe(listener) {
    this.listeners.push(listener);
    return listener;
  }
  fire(event) {
    for (const listener of this.listeners) listener(event);
  }
}

export const system = {
  currentTick: 0,
  beforeEvents: { startup: new Signal() },
};

export const world = {
  timeOfDay: TimeOfDay.Noon,
  getTimeOfDay() {
    return this.timeOfDay;
  },
  afterEvents: { playerBreakBlock: new Signal() },
};

/**
 * Runs a script afresh, as the game starts a world: imports a new instance of it, fires the start-up
 * event, and returns the custom components it registered by name.
 * @param {string} scriptUrl
 */
export async function start(scriptUrl) {
  system.currentTick = 0;
  world.timeOfDay = TimeOfDay.Noon;
  system.beforeEvents.startup.listeners.length = 0;
  world.afterEvents.playerBreakBlock.listeners.length = 0;
  start.instances = (start.instances ?? 0) + 1;
  await import(`${scriptUrl}?instance=${start.instances}`);
  const components = new Map();
  system.beforeEvents.startup.fire({
    blockComponentRegistry: { registerCustomComponent: (name, component) => components.set(name, component) },
  });
  return components;
}

